#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Swap.h"

namespace game {

void SubtleAnomaly_Swap::OnActivate() {
    Exchange();
    exchanged_ = true;
}

void SubtleAnomaly_Swap::OnDeactivate() {
    if (!exchanged_) return;
    Exchange();
    exchanged_ = false;
}

void SubtleAnomaly_Swap::Exchange() {
    // Both read before either is written; a missing reference throws before anything moves.
    engine::Vector3 a = targetObject->transform()->position();
    engine::Vector3 b = replacementObject->transform()->position();
    targetObject->transform()->SetPosition(b);
    replacementObject->transform()->SetPosition(a);
}

}  // namespace game
