/*
 * Defines an action without data; bindings tell actions apart by pointer.
 */
#include "InputAction.h"

UInputAction::UInputAction() = default;

UInputAction::UInputAction(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UInputAction::~UInputAction() = default;
