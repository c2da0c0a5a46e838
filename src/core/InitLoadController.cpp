// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/InitLoadController.h"

#include "core/AssignIfChanged.h"
#include "core/CoreLog.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/PreRelTestPopupConstVar.h"
#include "core/SceneChangeContTypes.h"
#include "core/SceneChangeController.h"
#include "engine/FileHelpers.h"
#include "engine/FrameAnimationPlayer.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibJSONConverter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace quavolin {

using S = InitLoadContLoadState;

namespace {
// The intro counts as over this many seconds before its full length: one of 5 s is over at 4.8 s.
constexpr float kIntroEndMargin = 0.2f;
}

InitLoadController::InitLoadController(Services services, QObject* parent) : QObject(parent), m_s(services)
{
    // The clock drives the whole start-up: each tick runs step() once, with the seconds that have
    // passed.
    m_frames = m_s.clock->subscribe([this](float dt) { step(dt); }, -100);
}

QObject* InitLoadController::intro() const
{
    return m_s.targIntAnVidVidPlay;
}

bool InitLoadController::IsLargeScreen(QSize pixels, float dpi)
{
    const int w = pixels.width();
    const int h = pixels.height();
    // Sizes or a density that are not known count as a small screen, which also keeps the
    // divisions below away from zero.
    if (w <= 0 || h <= 0 || dpi <= 0.0f)
        return false;
    // Integer division, so q < 2 means that the long side is less than twice the short one: 2000 x
    // 1200 gives 1 and passes, 2160 x 1080 gives 2 and does not.
    const int q = std::max(w, h) / std::min(w, h);
    // The diagonal in inches. At 240 dpi, 2000 x 1200 is about 8.3 by 5 inches, a diagonal of 9.7,
    // so it is large; 1920 x 1080 at 400 dpi gives about 5.5 and is not.
    const float g = std::sqrt(std::pow(h / dpi, 2.0f) + std::pow(w / dpi, 2.0f));
    return q < 2 && g >= 6.5f;
}

int InitLoadController::TargetFrameRate(PlatformKind kind, bool forceMaxFps)
{
    const bool device = kind == PlatformKind::Android || kind == PlatformKind::IOS;
    // Outside Android and iOS the result is 0 even when the maximum is forced.
    if (!device)
        return 0;
    return forceMaxFps ? 60 : 30;
}

void InitLoadController::Start()
{
    m_isPreRelTestInitVarPopupOKButtonBound = enablePreRelTestPopups;
    // Only the very first state is left here, so a second call does not restart a start-up under
    // way.
    if (m_state == S::NotLoadedAndInitialized)
        setState(S::LoadingIntroAnimVidAndGenLoadAnimVid);
}

void InitLoadController::setState(InitLoadContLoadState state)
{
    if (state == m_state)
        return;
    // Stored before the signal goes out, so a listener that reads the state back gets the new one.
    m_state = state;
    emit stateChanged(state);
}

bool InitLoadController::isLargeDeviceScreen() const
{
    return IsLargeScreen(m_s.platform->screenPixelSize(), m_s.platform->screenDpi());
}

void InitLoadController::applyDeviceCanvasAdjustment(UiCanvas* canvas) const
{
    if (!canvas || !m_s.platform->isDevice())
        return;
    // The offset is added to the current factor, so each canvas may pass here only once: a factor
    // of 10 becomes 9 on a large device and 5.5 on a small one, and a second pass would lower it
    // again.
    canvas->setScaleFactor(canvas->scaleFactor() + (isLargeDeviceScreen() ? -1.0 : -4.5));
}

void InitLoadController::pressPreRelTestInitVarPopupOKButton()
{
    // The press is only remembered; step() acts on it once it reaches FinalLoadInitOps. Before
    // Start() has bound the button, a press has no effect.
    if (m_isPreRelTestInitVarPopupOKButtonBound)
        m_hasOKedPreRelTestInitVarPopupOKButton = true;
}

void InitLoadController::setPreRelTestPopupAct(bool active)
{
    if (assignIfChanged(m_preRelTestPopupAct, active))
        emit preRelTestInitVarPopupChanged();
}

void InitLoadController::leaveTrackLibStates()
{
    // Every way out of the library states comes through here, so the popup is up before
    // FinalLoadInitOps begins to wait for its OK.
    if (enablePreRelTestPopups)
        setPreRelTestPopupAct(true);
    setState(S::FinalLoadInitOps);
}

// Handles one state per tick: the switch reads m_state once, so a state set in a case is acted on
// at a later tick. The path runs from the intro through the overlay scene, the global state, the
// settings file and the library file to the first screen. A missing file leads through a state
// that creates it, which repeats until the write succeeds. A state that can be visited on several
// ticks guards its one-time work with a flag.
void InitLoadController::step(float dt)
{
    switch (m_state) {
    case S::NotLoadedAndInitialized:
    // Nothing to do on a tick: Start() leads out of the first of these, and
    // LoadPersistOvSceneIntCo() out of the second.
    case S::WaitForLoadingPersistOvScene:
        break;
    case S::LoadingIntroAnimVidAndGenLoadAnimVid:
        applyDeviceCanvasAdjustment(m_s.targCanvForInitPlatSpecBaseScaleFac);
        if (m_s.targIntAnVidVidPlay)
            m_s.targIntAnVidVidPlay->prepare();
        setState(S::WaitForLoadingIntroAnimVidAndGenLoadAnimVid);
        break;
    case S::WaitForLoadingIntroAnimVidAndGenLoadAnimVid:
        // Without an intro player there is nothing to prepare, and start-up goes straight on.
        if (!m_s.targIntAnVidVidPlay || m_s.targIntAnVidVidPlay->isPrepared()) {
            if (m_s.targIntAnVidVidPlay)
                m_s.targIntAnVidVidPlay->play();
            setState(S::PlayingIntroAnimVid);
        }
        break;
    case S::PlayingIntroAnimVid: {
        const auto* intro = m_s.targIntAnVidVidPlay;
        const bool ended = !intro || intro->time() >= intro->length() - kIntroEndMargin;
        // This state lasts many ticks after the intro ends. The running check keeps a later tick
        // from replacing the wait and so starting it over; the flag covers a wait that has already
        // finished.
        if (ended && !m_introWait.isRunning() && !m_hasSetIntVidWaitChan) {
            m_introWait = LoadStateIntroVidWaitChanger();
            m_introWait.start(*m_s.clock);
        }
        break;
    }
    case S::LoadingPersistOvScene:
        // The flag is raised inside the routine itself, ahead of its first wait.
        if (!m_hasInitPerOvScLoad) {
            m_overlayLoad = LoadPersistOvSceneIntCo();
            m_overlayLoad.start(*m_s.clock);
        }
        break;
    case S::SettingGlobalStatics:
        // Guards the canvas as well as the global state, since the canvas offset would otherwise
        // add up.
        if (!m_s.launchSetter->GetHasTrigSetCommBoolState()) {
            applyDeviceCanvasAdjustment(m_s.overlayCanvas);
            m_s.launchSetter->SetGlobalStatics();
        }
        setState(S::WaitForSettingGlobalStatics);
        break;
    case S::WaitForSettingGlobalStatics:
        if (GlobalStatics::isInitialized)
            setState(S::DetAppAppSettAction);
        break;
    case S::DetAppAppSettAction:
        // This state is entered again when a settings file was moved aside or vanished, but one
        // clean-up per run is enough.
        if (!m_hasRemovedSaveLeftovers) {
            m_hasRemovedSaveLeftovers = true;
            StoredDataPaths::RemoveStaleSaveLeftovers(m_s.platform->persistentDataPath(),
                                                      QDateTime::currentDateTimeUtc());
        }
        setState(StoredDataPaths::findSettingsFile(m_s.platform->persistentDataPath()).isEmpty()
                     ? S::CreaAndPopAppSett
                     : S::LoadingAppSett);
        break;
    case S::CreaAndPopAppSett:
        if (isWaitingToRetryWrite(dt))
            break;
        // Looked for before each write, so that a settings file the user put back after a failed
        // attempt is read rather than replaced by defaults.
        if (hasStartUpFileComeBack(StoredDataPaths::findSettingsFile(m_s.platform->persistentDataPath())))
            setState(S::LoadingAppSett);
        else if (createSettingsFile())
            setState(S::WaitForCreaAndPopAppSett);
        break;
    case S::WaitForCreaAndPopAppSett:
    case S::WaitForLoadingAppSett:
        setState(S::DetAppTrackLibAction);
        break;
    case S::LoadingAppSett:
        // False sends start-up back to the look-up, which then finds another settings file or has
        // a new one created.
        setState(loadSettingsFile() ? S::WaitForLoadingAppSett : S::DetAppAppSettAction);
        break;
    case S::DetAppTrackLibAction:
        if (StoredDataPaths::findIndexFile(m_s.platform->persistentDataPath()).isEmpty())
            setState(S::CreaTrackLib);
        else
            leaveTrackLibStates();
        break;
    case S::CreaTrackLib:
        if (isWaitingToRetryWrite(dt))
            break;
        // As with the settings, a library file that came back after a failed write is kept instead
        // of an empty one being written in its place.
        if (hasStartUpFileComeBack(StoredDataPaths::findIndexFile(m_s.platform->persistentDataPath())))
            leaveTrackLibStates();
        else if (createIndexFile())
            setState(S::WaitForCreaTrackLib);
        break;
    case S::WaitForCreaTrackLib:
        leaveTrackLibStates();
        break;
    case S::FinalLoadInitOps:
        if (enablePreRelTestPopups) {
            // Stays in this state, tick after tick, until the OK has been pressed.
            if (!m_hasOKedPreRelTestInitVarPopupOKButton)
                break;
            setPreRelTestPopupAct(false);
            if (m_s.tags) {
                if (auto* mark = m_s.tags->find<PreRelTestPopupConstVar>(PreRelTestPopupConstVar::tag()))
                    mark->setScale(1.0);
            }
        }
        if (!m_hasTrigInitScLoad) {
            m_hasTrigInitScLoad = true;
            // Without the service the first screen cannot load, but the states still run to their
            // end, with only the log telling of it.
            if (SceneChangeController* nav = GlobalStatics::targSceneChangeController)
                nav->LoadInitScene(
                    GlobalStatics::currActStorAppSettRuntRep.shouldSkipContWizIntoTrackLibAtLaunch);
            else
                qCWarning(lcCore) << "there is no navigation service to load the first screen";
        }
        setState(S::WaitForFinalLoadInitOps);
        break;
    case S::WaitForFinalLoadInitOps:
        setState(S::LoadedAndInitialized);
        break;
    case S::LoadedAndInitialized:
        // The last state is never left, so this is set again on every tick.
        if (SceneChangeController* nav = GlobalStatics::targSceneChangeController)
            nav->initSceneLoadFinAllow = true;
        break;
    }
}

Routine InitLoadController::LoadStateIntroVidWaitChanger()
{
    co_await seconds(introVidEndWaitTime);
    if (m_hasSetIntVidWaitChan)
        co_return;
    // Raised before the state changes, so that PlayingIntroAnimVid cannot start a second wait.
    m_hasSetIntVidWaitChan = true;
    setState(S::LoadingPersistOvScene);
}

Routine InitLoadController::LoadPersistOvSceneIntCo()
{
    // Raised before the first wait, so no later tick can start a second load of the overlay scene.
    m_hasInitPerOvScLoad = true;
    setState(S::WaitForLoadingPersistOvScene);
    const auto load = m_s.scenes->LoadSceneAsync(SceneNames::overlayScene());
    co_await untilDone(load);
    // The scene is made active only once its load is done, and only then may the global state be
    // filled.
    m_s.scenes->SetActiveScene(SceneNames::overlayScene());
    setState(S::SettingGlobalStatics);
}

StoredAppSettingsRuntimeRep InitLoadController::defaultSettings() const
{
    StoredAppSettingsRuntimeRep rep;
    if (m_s.platform->isDevice()) {
        const bool large = isLargeDeviceScreen();
        // The general offset uses the same pair of values as applyDeviceCanvasAdjustment(); the
        // track play screen gets a larger one. Off a device, the record's own defaults stand.
        rep.currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen = large ? -1.0f : -4.5f;
        rep.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay = large ? -2.5f : -8.0f;
    }
    return rep;
}

bool InitLoadController::createSettingsFile()
{
    const StoredAppSettingsRuntimeRep rep = defaultSettings();
    const QString path = StoredDataPaths::settingsFileForWriting(m_s.platform->persistentDataPath());
    const QString text =
        StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(rep, true);
    // The global record and path are set only after the file is written. On failure they stay as
    // they were, and the caller remains in its state to try again.
    if (!writeStartUpFile(path, text.toUtf8(), tr("settings file")))
        return false;
    GlobalStatics::currActStorAppSettRuntRep = rep;
    GlobalStatics::currActStorAppSettFilePath = path;
    GlobalStatics::currActStorAppSettFileWasDamaged = false;
    GlobalStatics::currActStorAppSettFileWasUnreadable = false;
    return true;
}

// True means that settings are in force and start-up may go on, be they the file's own or the
// defaults. False means that the file is out of the way, gone or renamed, and the look-up must run
// again. A file that exists but cannot be read is left untouched, while one that is too large or
// does not parse is treated as damaged.
bool InitLoadController::loadSettingsFile()
{
    const QString path = StoredDataPaths::findSettingsFile(m_s.platform->persistentDataPath());
    StoredFileReadReport report;
    const auto text = files::readWholeText(path, &report.error);
    // Gone since it was found: nothing stands in the way of the look-up made again.
    if (!text && !QFileInfo::exists(path))
        return false;
    // A file too large to read is no settings file: that is damage, whatever its bytes.
    if (!text && QFileInfo(path).size() <= files::kMaxReadBytes) {
        runOnDefaultsBesideUnreadableSettings(path, report.error);
        return true;
    }
    // Text is missing here only for a file above the size limit, which then takes the same path as
    // one that does not parse.
    const auto rep =
        text ? StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(*text, &report)
             : std::nullopt;
    GlobalStatics::currActStorAppSettFilePath = path;
    GlobalStatics::currActStorAppSettFileWasUnreadable = false;
    if (rep) {
        GlobalStatics::currActStorAppSettRuntRep = *rep;
        // A file can yield a record and still be reported as damaged: its settings are used, and
        // the flag makes the first save keep the old file.
        GlobalStatics::currActStorAppSettFileWasDamaged = report.damaged;
        return true;
    }
    // A settings file that does not parse would stop the app from ever starting: it is kept
    // aside, and another one is read or a fresh one created.
    const QString aside = files::moveDamagedAside(path);
    qCWarning(lcCore) << "the settings file" << path << "is damaged:" << report.error;
    tellDamagedSettings(path, aside);
    // With the file renamed, the look-up cannot find it again, so returning false does not loop on
    // the same damage.
    if (!aside.isEmpty()) {
        qCWarning(lcCore) << "kept it aside as" << aside;
        return false;
    }
    // It cannot even be renamed: run on the defaults; the first save keeps a copy of it.
    GlobalStatics::currActStorAppSettRuntRep = defaultSettings();
    // The path set above still names the damaged file, so the next save goes there with this flag.
    GlobalStatics::currActStorAppSettFileWasDamaged = true;
    return true;
}

void InitLoadController::tellDamagedSettings(const QString& path, const QString& keptAs)
{
    NoticeController* notice = GlobalStatics::targNoticeController;
    // Where there is no popup, the log line written by the caller is the only word of the damage.
    if (!notice)
        return;
    const QString kept =
        keptAs.isEmpty()
            ? tr("It stays where it is, and a copy of it is kept before the settings are next saved.")
            : tr("It was kept as %1.").arg(QDir::toNativeSeparators(keptAs));
    notice->show(tr("Settings were damaged"),
                 tr("Quavolin could not make sense of its settings file %1, so it goes on without those "
                    "settings: the welcome and the tutorials may show again.")
                         .arg(QDir::toNativeSeparators(path)) +
                     QLatin1Char(' ') + kept);
}

void InitLoadController::runOnDefaultsBesideUnreadableSettings(const QString& path, const QString& error)
{
    qCWarning(lcCore) << error << "- running on the default settings and leaving the file alone";
    GlobalStatics::currActStorAppSettRuntRep = defaultSettings();
    // Kept although nothing was read from it, so that a refused save can name the file.
    GlobalStatics::currActStorAppSettFilePath = path;
    GlobalStatics::currActStorAppSettFileWasDamaged = false;
    // Makes each later save refuse, which protects a file that may hold good settings.
    GlobalStatics::currActStorAppSettFileWasUnreadable = true;
    if (NoticeController* notice = GlobalStatics::targNoticeController)
        notice->show(tr("Settings could not be read"),
                     tr("Quavolin cannot read its settings file %1, so it uses the default settings for now "
                        "and leaves that file as it is. Changes you make last until the app closes. Check "
                        "that the file can be read (its permissions, the drive it is on), then start "
                        "Quavolin again.")
                         .arg(QDir::toNativeSeparators(path)));
}

bool InitLoadController::createIndexFile()
{
    const QString path = StoredDataPaths::indexFileForCreation(m_s.platform->persistentDataPath());
    // An empty library is written; it does not overwrite a found one, because the caller looks for
    // an index file first.
    return writeStartUpFile(path, StoredTrackLibJSONConverter::ToJSON({}, false), tr("library file"));
}

bool InitLoadController::writeStartUpFile(const QString& path, const QByteArray& bytes,
                                          const QString& fileDescription)
{
    QString error;
    if (files::writeWholeFile(path, bytes, &error)) {
        // A stored problem text means that an earlier attempt failed, so the log gets its good
        // news only then.
        if (!m_problemText.isEmpty())
            qCInfo(lcCore) << "wrote" << path << "after all";
        // Empty texts take the problem off the screen.
        setStartUpProblem({}, {});
        return true;
    }
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    // The folder is named once: a long one said twice pushes the end of the card out of a small
    // window.
    const QString reason = QString(error).replace(path, file.fileName());
    // A folder bearing the file's name needs different advice from a full drive or missing
    // permission, since only moving or renaming it will help.
    const QString why =
        file.isDir() ? tr("A folder named \"%1\" stands where Quavolin keeps its %2, in %3. Move or rename "
                          "that folder.")
                           .arg(file.fileName(), fileDescription, folder)
                     : tr("Quavolin cannot save its %1 in the folder %2 (%3). Make sure the folder exists, "
                          "that you may write to it and that the drive has free space.")
                           .arg(fileDescription, folder, reason);
    const QString text = why + QLatin1Char(' ') + tr("Start-up goes on as soon as the file can be saved.");
    // Once in the log, however long the user takes to mend it.
    if (text != m_problemText)
        qCWarning(lcCore) << error << "- trying again every second";
    setStartUpProblem(tr("Quavolin cannot start yet"), text);
    // Starts the countdown that isWaitingToRetryWrite() runs down, so the write is not tried on
    // every tick.
    m_retryWriteIn = kWriteRetrySeconds;
    return false;
}

bool InitLoadController::hasStartUpFileComeBack(const QString& found)
{
    // Only a failed attempt gives the user time to bring a file back.
    if (m_problemText.isEmpty() || found.isEmpty())
        return false;
    qCInfo(lcCore) << "found" << found << "after all";
    setStartUpProblem({}, {});
    return true;
}

bool InitLoadController::isWaitingToRetryWrite(float dt)
{
    // Zero or less means no attempt is pending, so the first write happens without delay.
    if (m_retryWriteIn <= 0.0f)
        return false;
    // With 1.0 s left and ticks of 0.4 s, two calls leave 0.6 and 0.2 and say wait; the third goes
    // below zero and lets the write run.
    m_retryWriteIn -= dt;
    return m_retryWriteIn > 0.0f;
}

void InitLoadController::setStartUpProblem(const QString& title, const QString& text)
{
    // Assigned in a statement of its own, and the text comes first in the condition below, so that
    // short-circuiting skips neither. A change of both gives one signal; the same problem reported
    // again gives none.
    const bool titleChanged = assignIfChanged(m_problemTitle, title);
    if (assignIfChanged(m_problemText, text) || titleChanged)
        emit startUpProblemChanged();
}

} // namespace quavolin
