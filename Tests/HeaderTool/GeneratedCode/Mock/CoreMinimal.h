/*
 * Maps engine names onto standard library types and near-empty classes. The class hierarchy
 * matters more than the contents, since the fixtures derive from it and override its virtual
 * functions.
 */
#pragma once

// Just enough of the engine's types for the fixture headers to compile. The real ones live in
// Engine/Source; these only have to take the same spelling.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using int32 = std::int32_t;
using uint8 = std::uint8_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

#define TEXT(x) x
#define FIXTURES_API

using FString = std::string;

struct FName
{
	// Just the pointer is stored, so the text must outlive the name, as a string literal does.
	const char* Text = "";

	FName() = default;
	FName(const char* InText)
		: Text(InText)
	{
	}

	// TMap is a std::map here, so FName keys need an ordering. Converting one side to std::string
	// compares the characters, not the pointers.
	friend bool operator<(const FName& A, const FName& B) { return std::string(A.Text) < B.Text; }
};

template <typename T>
using TArray = std::vector<T>;
template <typename K, typename V>
using TMap = std::map<K, V>;
template <typename T>
using TObjectPtr = T*;

template <typename T>
struct TSoftObjectPtr
{
	T* Object = nullptr;
};

template <typename T>
struct TSubclassOf
{
	// Untyped, so T may be a class that is only forward-declared.
	void* Class = nullptr;
};

struct FVector
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;
};

template <typename T>
T Clamp(T Value, T Low, T High)
{
	return Value < Low ? Low : High < Value ? High : Value;
}

#include "UObject/ObjectMacros.h"

struct FDamageEvent;
class AController;

class UObject
{
public:
	virtual ~UObject() = default;
};

class UInterface : public UObject
{
};

class AActor : public UObject
{
public:
	// AAIBase marks its version `override`, so this signature has to match it exactly.
	virtual float TakeDamage(float, FDamageEvent const&, AController*, AActor*) { return 0.f; }
};

class APawn : public AActor
{
};

class ACharacter : public APawn
{
};

class USoundBase : public UObject
{
};

class UWorld : public UObject
{
};
