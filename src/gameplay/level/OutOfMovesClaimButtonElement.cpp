/*
 * Raises the claim event only from the callback given to the video request.
 */
#include "gameplay/level/OutOfMovesClaimButtonElement.h"

void OutOfMovesClaimButtonElement::OnClicked() {
    RequestVideo([this] { OutOfMovesClaimed.Raise(); });
}
