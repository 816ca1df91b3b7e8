/*
 * Builds an actor whose root is its one box, so placing the actor places the box.
 */
#include "BenchmarkBlocker.h"

#include "Components/BoxComponent.h"

ABenchmarkBlocker::ABenchmarkBlocker()
{
	Box = CreateDefaultSubobject<UBoxComponent>("Box");
	Box->SetBoxExtent(FVector(20.0, 20.0, 20.0));
	SetRootComponent(Box);
}
