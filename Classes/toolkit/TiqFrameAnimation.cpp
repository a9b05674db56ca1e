#include "TiqFrameAnimation.h"

#include <string>
#include <vector>

#include "TiqArray.h"
#include "TiqString.h"
#include "platform/actions/Animate.h"
#include "platform/actions/Animation.h"
#include "platform/base/Log.h"

platform::ActionInterval* TiqFrameAnimation::applyFrame(float delayPerFrame, TiqArray* fileNames) {
    std::vector<std::string> files;
    for (unsigned i = 0; fileNames && i < fileNames->fetchObjectCount(); ++i) {
        if (auto* name = fileNames->fetchObjectAs<TiqString>(i))
            files.emplace_back(name->fetchstring());
        else
            platform::Log::warning("TiqFrameAnimation::applyFrame: object " + std::to_string(i) +
                                   " is not a TiqString, left out");
    }
    if (files.empty()) {
        platform::Log::warning("TiqFrameAnimation::applyFrame: no picture names, no animation made");
        return nullptr;
    }
    // A picture that cannot be loaded keeps its slot (the previous picture stays up meanwhile), so
    // the animation keeps its length of count x delay.
    return platform::Animate::create(platform::Animation::createWithFiles(files, delayPerFrame));
}
