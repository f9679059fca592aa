#include "activity/bubble_point/bubble_point_mrg.h"

#include "base/lifetime.h"
#include "base/not_built.h"

BubblePointMrg* BubblePointMrg::Inst() {
    return base::singleton<BubblePointMrg>();
}

void BubblePointMrg::CreateBubblePointLayer() {
    NOT_BUILT();
}

void BubblePointMrg::CloseBubblePointLayer() {
    NOT_BUILT();
}

void BubblePointMrg::UpdateBubblePointTimer(int) {
    NOT_BUILT();
}

void BubblePointMrg::CretaeBubblePointConfirm() {
    NOT_BUILT();
}
