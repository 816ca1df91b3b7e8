#pragma once

#include "UObject/Object.h"

// The reflection side of every interface: an abstract class that no object is ever made of.
class COREUOBJECT_API UInterface : public UObject
{
public:
	using ThisClass = UInterface;
	using Super = UObject;
	using FClassBuilder = ::TClassBuilder<UInterface>;
	static UClass* StaticClass();
	using UObject::UObject;
};
