// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The library's four-panel explanation route and the version 1.1 new-features popup. Each
// comes back at every visit until the user has dealt with it once; the settings remember it.
class TrackLibraryGuidance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the library controller")
    // The tutorial layer ("genIsActive").
    Q_PROPERTY(bool isUserTutActive READ isUserTutActive NOTIFY changed)
    // The panel of the route in view, 1 to 4; 0 while every panel is hidden.
    Q_PROPERTY(int currLibExplRoutePanel READ currLibExplRoutePanel NOTIFY changed)
    Q_PROPERTY(bool isNewFeaturesPopupActive READ isNewFeaturesPopupActive NOTIFY changed)

public:
    static constexpr int kRoutePanels = 4;

    explicit TrackLibraryGuidance(QObject* parent = nullptr);

    // What the library's initialiser starts, by the settings' flags.
    void StartIfNotDoneYet();

    // Shows panel `numchoiinp` (1..4; other numbers leave the panels as they are); first hides
    // every panel with `shoudisinp`; ends the route with `markcompinp`.
    Q_INVOKABLE void ChanLibExplRouteActScrNum(int numchoiinp, bool markcompinp, bool shoudisinp);
    // The next button of the panel in view.
    Q_INVOKABLE void NextLibExplRoutePanel();
    void MarkLibExplRouteAsCompleted();
    void DisAllUsTutRouteUIs();

    void TriggerVer1Point1NewFeatPopupMain();
    // OK.
    Q_INVOKABLE void CloseVer1Point1NewFeatPopup();
    // More information: the release notes in the browser, then closing as OK does.
    Q_INVOKABLE void OpenVer1Point1NewFeatMoreInfo();

    [[nodiscard]] bool isUserTutActive() const { return m_isUserTutActive; }
    [[nodiscard]] int currLibExplRoutePanel() const { return m_panel; }
    [[nodiscard]] bool isNewFeaturesPopupActive() const { return m_isNewFeaturesPopupActive; }

signals:
    void changed();

private:
    void StartLibExplRoute();

    bool m_isUserTutActive = false;
    int m_panel = 0;
    bool m_isNewFeaturesPopupActive = false;
};

} // namespace quavolin
