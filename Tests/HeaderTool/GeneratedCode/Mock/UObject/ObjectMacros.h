/*
 * Gives the engine's annotation macros a form that plain C++ can compile. Markers and specifiers
 * vanish, delegates become empty structs, and GENERATED_BODY() expands to whatever the generated
 * header defined for that spot.
 */
#pragma once

// The macros the generated headers expand, in the simplest form that keeps their contract.

class UObject;
class UClass;
class UEnum;
class FClassBuilder;

#define UCLASS(...)
#define UINTERFACE(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)

// Parameter types and names are discarded, so they need not be declared. The semicolon after the
// use completes the struct.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name) struct Name {}
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, ...) struct Name {}
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, ...) struct Name {}
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, ...) struct Name {}
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, ...) struct Name {}
#define DECLARE_DELEGATE(Name) struct Name {}
#define DECLARE_DELEGATE_OneParam(Name, ...) struct Name {}
#define DECLARE_MULTICAST_DELEGATE(Name) struct Name {}
#define DECLARE_MULTICAST_DELEGATE_OneParam(Name, ...) struct Name {}

template <typename TEnum>
UEnum* StaticEnum();

// GENERATED_BODY() picks the macro the generated header defined for this file and line.
#define MOCK_BODY_COMBINE_INNER(A, B, C, D) A##B##C##D
// The extra level lets `__LINE__` and CURRENT_FILE_ID expand first; pasting them directly would
// join their names, not their values.
#define MOCK_BODY_COMBINE(A, B, C, D) MOCK_BODY_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY() MOCK_BODY_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

// Leaves the access level at public for whatever follows it.
#define DECLARE_REFLECTED_CLASS(Class, SuperClass) \
public: \
	using Super = SuperClass; \
	using ThisClass = Class; \
	static UClass* StaticClass(); \
	static void StaticRegisterReflection(FClassBuilder& Builder);

// Turns an interface reference back into its object. The const_cast is needed because the function
// is const but returns a mutable pointer.
#define DECLARE_INTERFACE_IMPLEMENTATION(Class) \
	UObject* _getUObject() const override { return const_cast<Class*>(this); }

#define DECLARE_REFLECTED_INTERFACE(Interface, UClassName) \
public: \
	using UClassType = UClassName; \
	virtual ~Interface() = default; \
	virtual UObject* _getUObject() const = 0;
