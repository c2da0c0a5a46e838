// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace quavolin {

class AudioMixer;

// Where the mixed stream goes: a device, or nothing at the pace of one. An output lives on the
// audio thread, pulls from the mixer every few milliseconds and publishes to the mixer's clock
// which stream frame is being heard.
class AudioOutput : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 5;

    explicit AudioOutput(AudioMixer& mixer, QObject* parent = nullptr);

    // On the output's own thread. False when it cannot play; then nothing was started.
    virtual bool start() = 0;
    [[nodiscard]] virtual QString description() const = 0;

signals:
    // It has stopped playing for good; its owner replaces it.
    void failed(const QString& reason);

protected:
    [[nodiscard]] AudioMixer& mixer() const { return m_mixer; }
    void startTicking();
    void stopTicking();
    virtual void tick() = 0;

private:
    AudioMixer& m_mixer;
    QTimer m_ticker;
};

} // namespace quavolin
