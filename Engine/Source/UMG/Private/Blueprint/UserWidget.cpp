/*
 * Constructors and destructor only; the initializer goes straight to the base.
 */
#include "Blueprint/UserWidget.h"

UUserWidget::UUserWidget() = default;

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UUserWidget::~UUserWidget() = default;
