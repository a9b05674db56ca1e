#pragma once

namespace platform {

// Receives the device keys (Back, Menu) while registered with the back-key dispatcher.
class BackKeyDelegate {
public:
    virtual ~BackKeyDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

} // namespace platform
