// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/PickerListController.h"

#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/SceneChangeContTypes.h"
#include "pickers/PickersLog.h"

namespace quavolin {

PickerListController::PickerListController(FrameClock* clock, Tags* tags, QObject* parent)
    : QObject(parent), m_clock(clock), m_tags(tags)
{
}

PickerListController::~PickerListController() = default;

void PickerListController::rebuildList(const QString& searchterm)
{
    clearRows();
    // Kept in a member so that close() can cancel a build still waiting for its frame.
    m_listBuild = RebuildListIntCo(searchterm);
    m_listBuild.start(*m_clock);
}

// The search term is taken by value because the coroutine outlives the call: a reference could
// dangle by the time fillList() runs on the next frame.
Routine PickerListController::RebuildListIntCo(QString searchterm)
{
    // The old rows go at the end of this frame; the new ones come on the next.
    co_await nextFrame();
    fillList(searchterm);
}

void PickerListController::close()
{
    // Set first, so isOpen() is already false while the rest of the close runs, although
    // isCurrActive() stays true until CloseIntCo() ends.
    m_isClosing = true;
    if (GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont)
        overlay->TriggerGeneralLoadingOverlaySlightObsBack();
    forgetChoice();
    // Without this, a rebuild started just before the close would call fillList() on the next
    // frame and fill the list that is emptied here.
    m_listBuild.cancel();
    clearRows();
    m_closing = CloseIntCo();
    m_closing.start(*m_clock);
}

Routine PickerListController::CloseIntCo()
{
    // The rows go at the end of this frame.
    co_await nextFrame();
    setActive(false);
    if (GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont)
        overlay->CancelGeneralLoadingOverlay();
    // Cleared before setCurrActive(), so whoever reacts to isCurrActiveChanged finds the close
    // complete.
    m_isClosing = false;
    setCurrActive(false);
}

void PickerListController::cancelClosing()
{
    if (!m_isClosing)
        return;
    // A new request overtakes the closing of the last one, overlay included.
    m_closing.cancel();
    // CloseIntCo() was stopped before its own cleanup, so the flag and the overlay are put right
    // here. isActive and isCurrActive keep their values, and the panel does not flicker off
    // between two requests.
    m_isClosing = false;
    if (GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont)
        overlay->CancelGeneralLoadingOverlay();
}

QObject* PickerListController::controllerOf(const QString& sceneName) const
{
    // Null without tags. The dynamic_cast in receiver() keeps it null, so this ends in the same
    // warning as a controller of the wrong type.
    return m_tags ? m_tags->first(SceneNames::controllerTag(sceneName)) : nullptr;
}

void PickerListController::warnNobodyTakes(const QString& sceneName, const char* what)
{
    qCWarning(lcPickers) << "nobody on" << sceneName << "takes the chosen" << what;
}

void PickerListController::setActive(bool active)
{
    if (active == m_isActive)
        return;
    m_isActive = active;
    emit isActiveChanged();
}

void PickerListController::setCurrActive(bool active)
{
    if (active == m_isCurrActive)
        return;
    m_isCurrActive = active;
    emit isCurrActiveChanged();
}

} // namespace quavolin
