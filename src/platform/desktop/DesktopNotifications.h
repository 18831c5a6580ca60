#pragma once

#include <filesystem>

#include "platform/Notifications.h"

namespace Orvane::Platform {

class DesktopSession;
class IFiles;
class Switchboard;

/// Keeps the schedule in the data folder, and shows what falls due while the game runs minimised. What fell due while
/// it was closed is dropped.
class DesktopNotifications final : public INotifications {
public:
    DesktopNotifications(IFiles& files, DesktopSession& session, Switchboard& switches);

    void RegisterChannel(NotificationChannel channel) override;
    Task<bool> RequestPermission() override;
    int Schedule(Notification notification) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void DismissDisplayed(int id) override;
    void DismissAllDisplayed() override;
    std::optional<Notification> LastOpened() const override;

private:
    void DeliverDue();
    std::vector<Notification> TakeDue();
    bool MayShow(const Notification& notification) const;
    void Save();

    IFiles& _files;
    DesktopSession& _session;
    Switchboard& _switches;
    std::filesystem::path _path;
    /// The switchboard's record is the schedule itself.
    std::vector<Notification>& _scheduled;
    int _lastId = 0;
    /// Ids up to this one come from an earlier run, until the first frame has looked at them.
    int _lastInheritedId = 0;
    bool _changed = false;
    std::vector<ScopedConnection> _connections;
};

}  // namespace Orvane::Platform
