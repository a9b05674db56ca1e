#pragma once

#include <memory>

#include "platform/assets/AssetLocator.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostBridge.h"
#include "shell/HostClasses.h"

// The host of the desktop program, at the app's class paths, for benchmarks that run the app.
inline void installDesktopHost() {
    platform::DesktopHost::Settings settings;
    settings.classes = HostClasses::desktop();
    settings.writablePath = platform::AssetLocator::shared().writablePath();
    platform::HostBridge::shared().setHost(std::make_unique<platform::DesktopHost>(settings));
}
