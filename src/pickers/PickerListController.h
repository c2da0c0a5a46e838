// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "engine/Tags.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// What the overlay's pickers share: a panel shown over the asking screen, a list of rows that
// is emptied at once and filled on the next frame, and a close that lets the rows go, then
// hides the panel a frame later. The rows of a list lived as objects destroyed at the end of
// the frame; waiting that frame keeps the order of what the user sees.
class PickerListController : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool isCurrActive READ isCurrActive NOTIFY isCurrActiveChanged)
    Q_PROPERTY(double listContentHeight READ listContentHeight NOTIFY listChanged)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)

public:
    // Height of one list row, in layout units.
    static constexpr double kRowHeight = 15.0;

    ~PickerListController() override;

    [[nodiscard]] bool isActive() const { return m_isActive; }
    [[nodiscard]] bool isCurrActive() const { return m_isCurrActive; }
    [[nodiscard]] double listContentHeight() const { return m_listContentHeight; }
    [[nodiscard]] static double rowHeight() { return kRowHeight; }

signals:
    void isActiveChanged();
    void isCurrActiveChanged();
    void listChanged();

protected:
    PickerListController(FrameClock* clock, Tags* tags, QObject* parent);

    // The rows of the list in `model`, and the list's height with them.
    template <typename Model, typename Row> void showRows(Model& model, QList<Row> rows)
    {
        m_listContentHeight = double(rows.size()) * kRowHeight;
        model.setRows(std::move(rows));
        emit listChanged();
    }
    // Empties the list now; fillList(searchterm) fills it on the next frame.
    void rebuildList(const QString& searchterm);
    // Lets the rows and the choice go and hides the panel a frame later.
    void close();
    // A new request overtakes the closing of the last one, loading overlay included.
    void cancelClosing();

    // Open and not on its way out: the state in which taps and OK count.
    [[nodiscard]] bool isOpen() const { return m_isCurrActive && !m_isClosing; }
    [[nodiscard]] bool isClosing() const { return m_isClosing; }
    void setActive(bool active);
    void setCurrActive(bool active);

    // The asking screen's controller, found by its tag; `what` names the choice in the warning.
    template <typename Receiver> Receiver* receiver(const QString& sceneName, const char* what) const
    {
        auto* found = dynamic_cast<Receiver*>(controllerOf(sceneName));
        if (!found)
            warnNobodyTakes(sceneName, what);
        return found;
    }

    // The list's rows for `searchterm`, through showRows().
    virtual void fillList(const QString& searchterm) = 0;
    virtual void clearRows() = 0;
    // Empties what the request has chosen so far; called as the close begins.
    virtual void forgetChoice() = 0;

private:
    [[nodiscard]] QObject* controllerOf(const QString& sceneName) const;
    static void warnNobodyTakes(const QString& sceneName, const char* what);
    Routine RebuildListIntCo(QString searchterm);
    Routine CloseIntCo();

    FrameClock* m_clock;
    Tags* m_tags;
    bool m_isActive = false;
    bool m_isCurrActive = false;
    bool m_isClosing = false;
    double m_listContentHeight = 0.0;
    Routine m_listBuild;
    Routine m_closing;
};

} // namespace quavolin
