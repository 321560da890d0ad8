/*
 * Builds the desktop's replacements for the phone's services and installs them on `Phone` under
 * their interfaces. Questions that a phone would answer later go through `AnswersWith`, which
 * waits a frame and then asks `StandInOutcomes`. Outcomes are read when the question is asked, so
 * a playtest can change them after installation. The access mode reaches the audio mixer and the
 * shell; the other services act the same in both modes.
 */
#include "app/desktop/DesktopServices.h"

#include "app/desktop/DesktopAdNetwork.h"
#include "app/desktop/DesktopShell.h"
#include "app/desktop/DesktopSignIn.h"
#include "app/desktop/StandInOutcomes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/IMobileBackend.h"
#include "engine/platform/INotifications.h"

namespace app {
namespace {

using engine::Task;

/// A phone never answers within the call, so neither does a stand-in.
Task<bool> AnswersWith(std::string service, std::string outcome) {
  // The strings are taken by value because they must live on in the coroutine across this wait.
  co_await engine::NextFrame();
  co_return engine::Get<StandInOutcomes>().Is(service, outcome);
}

class DesktopStore : public engine::IAppStore {
  Task<engine::UpdateCheck> CheckForUpdate() override {
    using enum engine::UpdateCheck;
    if (co_await AnswersWith("store", "failed")) co_return Failed;
    // No second wait is needed, as the question above has already let a frame pass.
    co_return engine::Get<StandInOutcomes>().Is("store", "update") ? UpdateAvailable : UpToDate;
  }
};

/// Albums are folders under `kGalleryFolder` in the data folder.
class DesktopGallery : public engine::IGallery {
  Task<bool> RequestPermission() override { return AnswersWith("gallery", "granted"); }

  Task<std::optional<std::filesystem::path>> AddPicture(std::filesystem::path file, std::string album,
                                                        std::string name) override {
    const bool isGranted = co_await RequestPermission();
    const auto picture = engine::ReadFile(file);
    // Album and name become parts of a path, so both have to be plain file names before they are
    // joined to it. A refused permission or an unreadable picture ends the same way: an empty
    // result and nothing written.
    if (!isGranted || !picture || !engine::IsPlainFileName(album) || !engine::IsPlainFileName(name)) co_return {};
    const auto copy = engine::Get<engine::AppInfo>().RequireDataFolder() / kGalleryFolder / album / name;
    engine::WriteFileAtomically(copy, *picture);
    co_return copy;
  }
};

class DesktopTilt : public engine::ITiltSensor {
  std::optional<engine::Vec3> Gravity() const override {
    const auto& outcomes = engine::Get<StandInOutcomes>();
    if (outcomes.Is("tilt", "level")) return engine::Vec3(0, 0, -1);
    // Has length 1, like the level vector: 0.36 + 0.64 = 1. The sign of y alone tells forward from
    // back.
    if (outcomes.Is("tilt", "forward")) return engine::Vec3(0, 0.6f, -0.8f);
    if (outcomes.Is("tilt", "back")) return engine::Vec3(0, -0.6f, -0.8f);
    // Reached for "none", the usual outcome, so there is no reading until a playtest picks a tilt.
    return std::nullopt;
  }
};

/// Keeps the schedule for the run and shows nothing.
class DesktopNotifications : public engine::INotifications {
  Task<bool> RequestPermission() override { return AnswersWith("notifications", "granted"); }
  // Being asked to register is enough to become ready, even with an empty list of channels.
  void RegisterChannels(std::vector<engine::NotificationChannel>) override { _isReady = true; }
  bool IsReady() const override { return _isReady; }

  void Schedule(engine::LocalNotification notification) override {
    // An id stands for one notification: scheduling it again replaces the earlier entry and moves
    // it to the end.
    std::erase_if(_scheduled, [&](const auto& other) { return other.id == notification.id; });
    _scheduled.push_back(std::move(notification));
  }
  std::vector<engine::LocalNotification> Scheduled() const override { return _scheduled; }
  void CancelAll() override { _scheduled.clear(); }
  void DismissAll() override {}

  std::vector<engine::LocalNotification> _scheduled;
  bool _isReady = false;
};

/// Reports crashes to nobody and receives no messages.
class DesktopBackend : public engine::IMobileBackend {
  Task<std::string> CheckDependencies() override {
    co_return std::string(co_await AnswersWith("backend", "available") ? kAvailable : "Unavailable");
  }
  void ReportUncaughtExceptionsAsFatal() override {}

  Task<> SignInWithGoogle(std::string) override {
    // Success has no value to return; failure reaches the caller as an exception from the task.
    if (co_await AnswersWith("backend", "failed")) throw std::runtime_error("the backend is unavailable");
  }
  Task<std::string> RequestPushToken() override {
    if (co_await AnswersWith("push-token", "failed")) throw std::runtime_error("no push service answered");
    // Derived from the device's id, so the token stays the same for as long as that id does.
    co_return engine::HashOf("push " + engine::Get<engine::AppInfo>().DeviceId());
  }
};

}  // namespace

void InstallDesktopServices(DesktopAccess access) {
  if (access == DesktopAccess::Real) engine::Get<engine::AudioMixer>().PromiseDevice();

  engine::Phone& phone = engine::Get<engine::Phone>();
  phone.Install<engine::IShell>(std::make_shared<DesktopShell>(access));
  phone.Install<engine::IAppStore>(std::make_shared<DesktopStore>());
  phone.Install<engine::IGallery>(std::make_shared<DesktopGallery>());
  phone.Install<engine::ITiltSensor>(std::make_shared<DesktopTilt>());
  phone.Install<engine::INotifications>(std::make_shared<DesktopNotifications>());
  phone.Install<engine::IMobileBackend>(std::make_shared<DesktopBackend>());
  phone.Install<engine::IGoogleSignIn>(std::make_shared<DesktopSignIn>());
  phone.Install<engine::IAdNetwork>(std::make_shared<DesktopAdNetwork>());
}

}  // namespace app
