#include "platform/desktop/DesktopPlatform.h"

#include "engine/core/Service.h"
#include "platform/desktop/BackendDatabase.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/DesktopWeb.h"
#include "platform/desktop/EmbeddedBackend.h"
#include "platform/desktop/EmbeddedCloudFiles.h"
#include "platform/desktop/EmbeddedRemoteConfig.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/LocalServices.h"
#include "platform/desktop/LocalStore.h"
#include "platform/desktop/PlaceholderAds.h"

namespace Orvane::Platform {

// Members are built in the order of declaration and destroyed in reverse, so a member may use only
// those above it. Moving one above something it is given would hand it an object that does not
// exist yet.
struct DesktopPlatform::Services {
    Services(DesktopOptions givenOptions, std::shared_ptr<Switchboard> givenSwitchboard)
        : options(std::move(givenOptions)), switchboard(std::move(givenSwitchboard)) {}

    DesktopOptions options;
    std::shared_ptr<Switchboard> switchboard;
    // Bound to what `switchboard` points at, so that pointer must not be null; StartServices makes
    // a new Switchboard when the caller passes none.
    Switchboard& switches = *switchboard;

    DesktopFiles files{options.dataFolder, options.syncWrites, switches};
    CrashLog crashLog{files.DataFolder() / "crashes.log", switches.records, files};
    FilePreferences preferences{files};
    DesktopSession session{options.useDesktop};
    DesktopDevice device{options, files, session, switches};
    DesktopNotifications notifications{files, session, switches};
    EmbeddedPing ping{switches};
    DesktopWeb web{options, switches};

    // An empty `backendFolder` puts the database in `backend` under the data folder, so `files`
    // has to exist first.
    BackendDatabase database{options.backendFolder.empty() ? files.DataFolder() / "backend" : options.backendFolder,
                             options.syncWrites};
    EmbeddedBackend backend{database, switches};
    EmbeddedCloudFiles cloudFiles{database, switches};
    EmbeddedRemoteConfig remoteConfig{database, files, switches};
    LocalSignIn signIn{options.account, files, switches};

    RecordedAttribution attribution{switches.records};
    PlaceholderAds ads{switches};
    LocalStore store{device.Info(), files, switches};
    LocalReview review{switches};
};

std::unique_ptr<DesktopPlatform::Services> DesktopPlatform::StartServices(DesktopOptions options,
                                                                          std::shared_ptr<Switchboard> switchboard) {
    // Taken before `options` is moved away, because the handler below still names the folder.
    const std::filesystem::path folder = std::filesystem::absolute(options.dataFolder);
    try {
        return std::make_unique<DesktopPlatform::Services>(
            std::move(options), switchboard ? std::move(switchboard) : std::make_shared<Switchboard>());
    } catch (const FileError& error) {
        // NoSpace and Other both end as DataFolderUnusable; only a lack of permission is told
        // apart.
        if (error.Problem() == FileProblem::NotPermitted) throw DataFolderUnwritable(folder, error.what());
        throw DataFolderUnusable(folder, error.what());
    }
}

DesktopPlatform::DesktopPlatform(DesktopOptions options, std::shared_ptr<Switchboard> switchboard)
    : _services(StartServices(std::move(options), std::move(switchboard))) {
    // Registration waits until the whole bundle stands, so a throw from StartServices leaves no
    // Service pointing at a destroyed object.
    Service<IFiles>::Provide(_services->files);
    Service<ICrashReporter>::Provide(_services->crashLog);
    Service<IPreferences>::Provide(_services->preferences);
    Service<IDevice>::Provide(_services->device);
    Service<INotifications>::Provide(_services->notifications);
    Service<IPing>::Provide(_services->ping);
    Service<IWeb>::Provide(_services->web);
    Service<IBackend>::Provide(_services->backend);
    Service<ICloudFiles>::Provide(_services->cloudFiles);
    Service<IRemoteConfig>::Provide(_services->remoteConfig);
    Service<ISignIn>::Provide(_services->signIn);
    Service<IAttribution>::Provide(_services->attribution);
    Service<IAdNetwork>::Provide(_services->ads);
    Service<IStore>::Provide(_services->store);
    Service<IReview>::Provide(_services->review);
}

// Defaulted here, where Services is complete, because unique_ptr needs the full type to delete it.
DesktopPlatform::~DesktopPlatform() = default;

Switchboard& DesktopPlatform::Switches() {
    return _services->switches;
}

void DesktopPlatform::PublishRemoteValue(const std::string& key, const std::string& value) {
    _services->remoteConfig.Publish(key, value);
}

std::vector<Json> DesktopPlatform::StoredEvents() {
    return _services->backend.StoredEvents();
}

}  // namespace Orvane::Platform
