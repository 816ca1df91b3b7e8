#pragma once

#include "CoreTypes.h"

#include <type_traits>

class UObject;
class UClass;
class UEnum;
class UFunction;
class UPackage;
template <typename T>
class TClassBuilder;

// Reflection annotations. The header tool reads them; to the compiler they are nothing.
#define UCLASS(...)
#define UINTERFACE(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)

// GENERATED_BODY() expands to the block the header tool wrote for the class declared on that line.
#define PELLMAR_BODY_COMBINE_INNER(A, B, C, D) A##B##C##D
#define PELLMAR_BODY_COMBINE(A, B, C, D) PELLMAR_BODY_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY() PELLMAR_BODY_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

#define DECLARE_REFLECTED_CLASS(TClass, TSuperClass) \
public: \
	using ThisClass = TClass; \
	using Super = TSuperClass; \
	using FClassBuilder = ::TClassBuilder<TClass>; \
	static UClass* StaticClass(); \
	static void StaticRegisterReflection(FClassBuilder& Builder);

#define DECLARE_REFLECTED_INTERFACE(TInterface, TUClass) \
public: \
	using ThisClass = TInterface; \
	using UClassType = TUClass; \
	virtual ~TInterface() = default; \
	virtual UObject* _getUObject() const { return nullptr; }

#define DECLARE_INTERFACE_IMPLEMENTATION(TClass) \
public: \
	virtual UObject* _getUObject() const override { return const_cast<TClass*>(this); }

// Bitwise operators for a flags enum, keeping its type.
#define ENUM_CLASS_FLAGS(Enum) \
	constexpr Enum operator|(Enum A, Enum B) { return Enum(std::underlying_type_t<Enum>(A) | std::underlying_type_t<Enum>(B)); } \
	constexpr Enum operator&(Enum A, Enum B) { return Enum(std::underlying_type_t<Enum>(A) & std::underlying_type_t<Enum>(B)); } \
	constexpr Enum& operator|=(Enum& A, Enum B) { return A = A | B; }

// The reflected record of an enum; each reflected enum specialises it in its generated code.
template <typename TEnum>
UEnum* StaticEnum();

enum EClassFlags : uint32
{
	CLASS_None = 0,
	CLASS_Abstract = 1u << 0,
	CLASS_Config = 1u << 1,
	CLASS_Transient = 1u << 2,
	CLASS_NotPlaceable = 1u << 3,
	CLASS_EditInlineNew = 1u << 4,
	CLASS_DefaultToInstanced = 1u << 5,
	CLASS_MinimalAPI = 1u << 6,
	CLASS_Interface = 1u << 7,
	CLASS_Native = 1u << 8,
	CLASS_Intrinsic = 1u << 9,
	CLASS_CompiledFromBlueprint = 1u << 10,

	// What a class passes to its subclasses. Abstractness and being native are never inherited.
	CLASS_Inherit = CLASS_Config | CLASS_Transient | CLASS_NotPlaceable | CLASS_EditInlineNew
		| CLASS_DefaultToInstanced,
};
ENUM_CLASS_FLAGS(EClassFlags)

enum EFunctionFlags : uint32
{
	FUNC_None = 0,
	FUNC_Final = 1u << 0,
	FUNC_Native = 1u << 1,
	FUNC_Event = 1u << 2,
	FUNC_BlueprintEvent = 1u << 3,
	FUNC_BlueprintCallable = 1u << 4,
	FUNC_BlueprintPure = 1u << 5,
	FUNC_Const = 1u << 6,
	FUNC_HasOutParms = 1u << 7,
	FUNC_Public = 1u << 8,
	FUNC_Protected = 1u << 9,
	FUNC_Private = 1u << 10,
	FUNC_Static = 1u << 11,
	FUNC_Delegate = 1u << 12,
	FUNC_MulticastDelegate = 1u << 13,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 1ull << 0,
	CPF_EditConst = 1ull << 1,
	CPF_DisableEditOnInstance = 1ull << 2,
	CPF_DisableEditOnTemplate = 1ull << 3,
	CPF_BlueprintVisible = 1ull << 4,
	CPF_BlueprintReadOnly = 1ull << 5,
	CPF_BlueprintAssignable = 1ull << 6,
	CPF_BlueprintCallable = 1ull << 7,
	CPF_Transient = 1ull << 8,
	CPF_Config = 1ull << 9,
	CPF_InstancedReference = 1ull << 10,
	CPF_ExportObject = 1ull << 11,
	CPF_ExposeOnSpawn = 1ull << 12,
	CPF_Parm = 1ull << 13,
	CPF_OutParm = 1ull << 14,
	CPF_ReturnParm = 1ull << 15,
	CPF_ReferenceParm = 1ull << 16,
	CPF_ConstParm = 1ull << 17,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

// The C++ access of a reflected member as it was declared.
enum class EPropertyAccess : uint8
{
	Public,
	Protected,
	Private,
};

enum EObjectFlags : uint32
{
	RF_NoFlags = 0,
	RF_ClassDefaultObject = 1u << 0,
	RF_DefaultSubObject = 1u << 1,
	RF_Transient = 1u << 2,
	RF_Garbage = 1u << 3,
	RF_BeginDestroyed = 1u << 4,
};
ENUM_CLASS_FLAGS(EObjectFlags)
