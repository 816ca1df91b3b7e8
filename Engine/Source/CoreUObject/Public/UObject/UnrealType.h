#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include <memory>

// The kind of value a property holds.
enum class EPropertyKind : uint8
{
	Bool,
	Int8,
	Byte,
	Int16,
	UInt16,
	Int,
	UInt32,
	Int64,
	UInt64,
	Float,
	Double,
	Enum,
	Name,
	Str,
	Text,
	Object,
	WeakObject,
	SoftObject,
	Class,
	Struct,
	Array,
	MulticastDelegate,
};

// How to make, copy, compare and destroy one value of a type, without knowing the type.
struct FTypeOps
{
	int32 Size;
	int32 Alignment;
	void (*Construct)(void* Value);
	void (*Destruct)(void* Value);
	void (*Copy)(void* Dest, const void* Src);
	bool (*Identical)(const void* A, const void* B);
};

// A reflected property: a member of a class, or a parameter of a function.
class COREUOBJECT_API FProperty
{
public:
	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	EPropertyKind GetKind() const { return Kind; }
	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != CPF_None; }
	EPropertyAccess GetAccess() const { return Access; }
	int32 GetOffset() const { return Offset; }
	int32 GetSize() const { return Ops->Size; }
	int32 GetAlignment() const { return Ops->Alignment; }
	// The C++ type as declared, e.g. "TArray<TObjectPtr<UStaticMesh>>".
	const FString& GetCPPType() const { return CPPType; }

	// The class an object, weak, soft or class reference refers to (for a class reference, its
	// base); the enum of an enum property; the element of an array; the signature of a delegate.
	UClass* GetPropertyClass() const;
	UEnum* GetEnum() const { return EnumGetter ? EnumGetter() : nullptr; }
	const FProperty* GetInner() const { return Inner.get(); }
	FName GetSignatureName() const { return SignatureName; }
	// The struct's name without its F ("Vector").
	FName GetStructName() const { return StructName; }

	void* ContainerPtrToValuePtr(void* Container) const { return static_cast<uint8*>(Container) + Offset; }
	const void* ContainerPtrToValuePtr(const void* Container) const { return static_cast<const uint8*>(Container) + Offset; }
	template <typename T>
	T* ContainerPtrToValuePtr(void* Container) const
	{
		return static_cast<T*>(ContainerPtrToValuePtr(Container));
	}

	void InitializeValue(void* Value) const { Ops->Construct(Value); }
	void DestroyValue(void* Value) const { Ops->Destruct(Value); }
	void CopyValue(void* Dest, const void* Src) const { Ops->Copy(Dest, Src); }
	bool Identical(const void* A, const void* B) const { return Ops->Identical(A, B); }
	// Same kind, size, referenced type and parameter role: what a delegate binding compares.
	bool SameType(const FProperty& Other) const;
	// An unlinked copy of the whole description, for a function that takes the same parameters.
	std::unique_ptr<FProperty> Clone() const;

	FProperty* Next = nullptr;

private:
	template <typename T>
	friend struct TPropertyFactory;

	FName Name;
	EPropertyKind Kind = EPropertyKind::Int;
	EPropertyFlags PropertyFlags = CPF_None;
	EPropertyAccess Access = EPropertyAccess::Public;
	int32 Offset = 0;
	const FTypeOps* Ops = nullptr;
	FString CPPType;
	const void* ReferencedTypeKey = nullptr;
	UEnum* (*EnumGetter)() = nullptr;
	std::unique_ptr<FProperty> Inner;
	FName SignatureName;
	FName StructName;
};
