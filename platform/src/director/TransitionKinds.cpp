#include "platform/director/TransitionKinds.h"

#include <array>

#include "platform/director/TransitionCrossFade.h"
#include "platform/director/TransitionFade.h"
#include "platform/director/TransitionFadeTR.h"
#include "platform/director/TransitionFadeDown.h"
#include "platform/director/TransitionFadeBL.h"
#include "platform/director/TransitionFadeUp.h"
#include "platform/director/TransitionFlipAngular.h"
#include "platform/director/TransitionFlipX.h"
#include "platform/director/TransitionFlipY.h"
#include "platform/director/TransitionJumpZoom.h"
#include "platform/director/TransitionMoveInB.h"
#include "platform/director/TransitionMoveInL.h"
#include "platform/director/TransitionMoveInR.h"
#include "platform/director/TransitionMoveInT.h"
#include "platform/director/TransitionPageTurn.h"
#include "platform/director/TransitionProgress.h"
#include "platform/director/TransitionProgressHorizontal.h"
#include "platform/director/TransitionProgressInOut.h"
#include "platform/director/TransitionProgressOutIn.h"
#include "platform/director/TransitionProgressRadialCCW.h"
#include "platform/director/TransitionProgressRadialCW.h"
#include "platform/director/TransitionProgressVertical.h"
#include "platform/director/TransitionRotoZoom.h"
#include "platform/director/TransitionShrinkGrow.h"
#include "platform/director/TransitionSlideInB.h"
#include "platform/director/TransitionSlideInL.h"
#include "platform/director/TransitionSlideInR.h"
#include "platform/director/TransitionSlideInT.h"
#include "platform/director/TransitionSplitCols.h"
#include "platform/director/TransitionSplitRows.h"
#include "platform/director/TransitionTurnOffTiles.h"
#include "platform/director/TransitionZoomFlipAngular.h"
#include "platform/director/TransitionZoomFlipX.h"
#include "platform/director/TransitionZoomFlipY.h"

namespace platform {
namespace {

struct Kind {
    const char* name;
    TransitionScene* (*create)(float duration, Scene* scene);
};

const std::array<Kind, TransitionKinds::kCount> kKinds{{
    {"TransitionCrossFade", [](float d, Scene* s) -> TransitionScene* { return TransitionCrossFade::create(d, s); }},
    {"TransitionFade", [](float d, Scene* s) -> TransitionScene* { return TransitionFade::create(d, s); }},
    {"TransitionFadeTR", [](float d, Scene* s) -> TransitionScene* { return TransitionFadeTR::create(d, s); }},
    {"TransitionFadeDown", [](float d, Scene* s) -> TransitionScene* { return TransitionFadeDown::create(d, s); }},
    {"TransitionFadeBL", [](float d, Scene* s) -> TransitionScene* { return TransitionFadeBL::create(d, s); }},
    {"TransitionFadeUp", [](float d, Scene* s) -> TransitionScene* { return TransitionFadeUp::create(d, s); }},
    {"TransitionFlipAngular", [](float d, Scene* s) -> TransitionScene* { return TransitionFlipAngular::create(d, s); }},
    {"TransitionFlipX", [](float d, Scene* s) -> TransitionScene* { return TransitionFlipX::create(d, s); }},
    {"TransitionFlipY", [](float d, Scene* s) -> TransitionScene* { return TransitionFlipY::create(d, s); }},
    {"TransitionJumpZoom", [](float d, Scene* s) -> TransitionScene* { return TransitionJumpZoom::create(d, s); }},
    {"TransitionMoveInB", [](float d, Scene* s) -> TransitionScene* { return TransitionMoveInB::create(d, s); }},
    {"TransitionMoveInL", [](float d, Scene* s) -> TransitionScene* { return TransitionMoveInL::create(d, s); }},
    {"TransitionMoveInR", [](float d, Scene* s) -> TransitionScene* { return TransitionMoveInR::create(d, s); }},
    {"TransitionMoveInT", [](float d, Scene* s) -> TransitionScene* { return TransitionMoveInT::create(d, s); }},
    {"TransitionPageTurn", [](float d, Scene* s) -> TransitionScene* { return TransitionPageTurn::create(d, s); }},
    {"TransitionProgress", [](float d, Scene* s) -> TransitionScene* { return TransitionProgress::create(d, s); }},
    {"TransitionProgressHorizontal", [](float d, Scene* s) -> TransitionScene* { return TransitionProgressHorizontal::create(d, s); }},
    {"TransitionProgressInOut", [](float d, Scene* s) -> TransitionScene* { return TransitionProgressInOut::create(d, s); }},
    {"TransitionProgressOutIn", [](float d, Scene* s) -> TransitionScene* { return TransitionProgressOutIn::create(d, s); }},
    {"TransitionProgressRadialCCW", [](float d, Scene* s) -> TransitionScene* { return TransitionProgressRadialCCW::create(d, s); }},
    {"TransitionProgressRadialCW", [](float d, Scene* s) -> TransitionScene* { return TransitionProgressRadialCW::create(d, s); }},
    {"TransitionProgressVertical", [](float d, Scene* s) -> TransitionScene* { return TransitionProgressVertical::create(d, s); }},
    {"TransitionRotoZoom", [](float d, Scene* s) -> TransitionScene* { return TransitionRotoZoom::create(d, s); }},
    {"TransitionShrinkGrow", [](float d, Scene* s) -> TransitionScene* { return TransitionShrinkGrow::create(d, s); }},
    {"TransitionSlideInB", [](float d, Scene* s) -> TransitionScene* { return TransitionSlideInB::create(d, s); }},
    {"TransitionSlideInL", [](float d, Scene* s) -> TransitionScene* { return TransitionSlideInL::create(d, s); }},
    {"TransitionSlideInR", [](float d, Scene* s) -> TransitionScene* { return TransitionSlideInR::create(d, s); }},
    {"TransitionSlideInT", [](float d, Scene* s) -> TransitionScene* { return TransitionSlideInT::create(d, s); }},
    {"TransitionSplitCols", [](float d, Scene* s) -> TransitionScene* { return TransitionSplitCols::create(d, s); }},
    {"TransitionSplitRows", [](float d, Scene* s) -> TransitionScene* { return TransitionSplitRows::create(d, s); }},
    {"TransitionTurnOffTiles", [](float d, Scene* s) -> TransitionScene* { return TransitionTurnOffTiles::create(d, s); }},
    {"TransitionZoomFlipAngular", [](float d, Scene* s) -> TransitionScene* { return TransitionZoomFlipAngular::create(d, s); }},
    {"TransitionZoomFlipX", [](float d, Scene* s) -> TransitionScene* { return TransitionZoomFlipX::create(d, s); }},
    {"TransitionZoomFlipY", [](float d, Scene* s) -> TransitionScene* { return TransitionZoomFlipY::create(d, s); }},
}};

} // namespace

const char* TransitionKinds::name(int kind) {
    return kind >= 0 && kind < kCount ? kKinds[static_cast<std::size_t>(kind)].name : "";
}

TransitionScene* TransitionKinds::create(int kind, float duration, Scene* scene) {
    if (kind < 0 || kind >= kCount || !scene) return nullptr;
    return kKinds[static_cast<std::size_t>(kind)].create(duration, scene);
}

} // namespace platform
