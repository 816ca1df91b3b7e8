/*
 * Binds both actions to Started, not Triggered, and binds nothing when the component is not an
 * enhanced one.
 */
#include "ContentInputRecorder.h"

void AContentInputRecorder::BindPawnInputComponent(UInputComponent* PlayerInputComponent)
{
	if (UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(PlayerInputComponent))
	{
		Input->BindAction(MoveAction, ETriggerEvent::Started, this, &AContentInputRecorder::OnMove);
		Input->BindAction(MaskAction, ETriggerEvent::Started, this, &AContentInputRecorder::OnMask);
	}
}
