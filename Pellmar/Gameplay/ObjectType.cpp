/*
 * Gives the reflection-only class its defaulted destructor, out of line.
 */
#include "Gameplay/ObjectType.h"

UObjectType::~UObjectType() = default;
