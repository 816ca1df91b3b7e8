/*
 * Turns C++ types into the data reflection works with at run time: an identity, a spelling, value
 * operations, a property kind and the layout of a call's parameters. The property factory reads
 * the first four to fill a property record. A call passes through the rest: the member function's
 * type is split into its parameter list and result, the layout gives each an offset, and the
 * parameter block holds live values there. The thunk reads the block through the same layout, so
 * callers and callees must decay parameter types in the same way.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/UnrealType.h"

#include <array>
#include <memory>
#include <new>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// Declared rather than included: the delegate's own header includes this one through the
// reflection builder.
class FMulticastScriptDelegate;
template <typename T>
class TWeakObjectPtr;
template <typename T>
class TSoftObjectPtr;
template <typename T>
class TSubclassOf;
template <typename TEnum>
class TEnumAsByte;

// A unique address per C++ type, usable while the type is only forward-declared.
template <typename T>
struct TTypeKey
{
	// Only the address matters, never the value. A static constexpr member is implicitly inline,
	// so translation units share one definition.
	static constexpr char Key = 0;
};
template <typename T>
constexpr const void* TypeKeyOf()
{
	// Const and plain forms of a type share one key, so a class registered as T is also found
	// through a pointer to const T.
	return &TTypeKey<std::remove_cv_t<T>>::Key;
}

// The C++ spelling of a type, from the compiler's own name for the function.
template <typename T>
constexpr std::string_view RawTypeName()
{
	constexpr std::string_view Pretty = __PRETTY_FUNCTION__;
	// Clang ends the name with "[T = FName]" and GCC with "[with T = FName; ...]". Starting after
	// the marker and stopping at the first ';' or ']' gives "FName" for both.
	constexpr std::string_view Marker = "T = ";
	constexpr size_t Start = Pretty.find(Marker) + Marker.size();
	constexpr size_t End = Pretty.find_first_of(";]", Start);
	return Pretty.substr(Start, End - Start);
}
COREUOBJECT_API FString NormalizeTypeName(std::string_view RawName);
template <typename T>
FString TypeNameOf()
{
	return NormalizeTypeName(RawTypeName<T>());
}

template <typename T>
const FTypeOps& TypeOpsOf()
{
	// One record per type, living until the program ends, because properties keep its address. The
	// lambdas capture nothing and get untyped pointers, so the caller must pass storage that suits
	// T; copying assigns, so the destination must already be constructed.
	static const FTypeOps Ops{
		static_cast<int32>(sizeof(T)),
		static_cast<int32>(alignof(T)),
		[](void* Value) { new (Value) T(); },
		[](void* Value) { static_cast<T*>(Value)->~T(); },
		[](void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); },
		[](const void* A, const void* B) -> bool
		{
			if constexpr (std::equality_comparable<T>)
			{
				return *static_cast<const T*>(A) == *static_cast<const T*>(B);
			}
			else
			{
				// Without an operator== two values count as different, even a value and its own
				// copy.
				return false;
			}
		},
	};
	return Ops;
}

// What a property of C++ type T is: its kind and what it refers to.
template <typename T, typename Enable = void>
struct TPropertyTraits
{
	// Any other class type is a plain struct value.
	static_assert(std::is_class_v<T>, "This type cannot be reflected as a property");
	static constexpr EPropertyKind Kind = EPropertyKind::Struct;
	static constexpr const void* ReferencedType() { return nullptr; }
};

#define PELLMAR_SCALAR_PROPERTY(Type, TheKind) \
	template <> \
	struct TPropertyTraits<Type> \
	{ \
		static constexpr EPropertyKind Kind = TheKind; \
		static constexpr const void* ReferencedType() { return nullptr; } \
	};
PELLMAR_SCALAR_PROPERTY(bool, EPropertyKind::Bool)
PELLMAR_SCALAR_PROPERTY(int8, EPropertyKind::Int8)
PELLMAR_SCALAR_PROPERTY(uint8, EPropertyKind::Byte)
PELLMAR_SCALAR_PROPERTY(int16, EPropertyKind::Int16)
PELLMAR_SCALAR_PROPERTY(uint16, EPropertyKind::UInt16)
PELLMAR_SCALAR_PROPERTY(int32, EPropertyKind::Int)
PELLMAR_SCALAR_PROPERTY(uint32, EPropertyKind::UInt32)
PELLMAR_SCALAR_PROPERTY(int64, EPropertyKind::Int64)
PELLMAR_SCALAR_PROPERTY(uint64, EPropertyKind::UInt64)
PELLMAR_SCALAR_PROPERTY(float, EPropertyKind::Float)
PELLMAR_SCALAR_PROPERTY(double, EPropertyKind::Double)
PELLMAR_SCALAR_PROPERTY(FName, EPropertyKind::Name)
PELLMAR_SCALAR_PROPERTY(FString, EPropertyKind::Str)
PELLMAR_SCALAR_PROPERTY(FText, EPropertyKind::Text)
#undef PELLMAR_SCALAR_PROPERTY

template <typename T>
struct TPropertyTraits<T, std::enable_if_t<std::is_enum_v<T>>>
{
	// The enum's record is not found through a type key: the property factory stores StaticEnum<T>
	// as a getter instead.
	static constexpr EPropertyKind Kind = EPropertyKind::Enum;
	static constexpr const void* ReferencedType() { return nullptr; }
};
// A plain enum held in a byte is a byte property.
template <typename TEnum>
struct TPropertyTraits<TEnumAsByte<TEnum>>
{
	static constexpr EPropertyKind Kind = EPropertyKind::Byte;
	static constexpr const void* ReferencedType() { return nullptr; }
};
template <typename T>
struct TPropertyTraits<T*, std::enable_if_t<std::is_class_v<T>>>
{
	static constexpr EPropertyKind Kind = EPropertyKind::Object;
	// Taking the key needs no definition of T, so a header may reflect a pointer to a class it
	// only declares.
	static constexpr const void* ReferencedType() { return TypeKeyOf<T>(); }
};
template <typename T>
struct TPropertyTraits<TObjectPtr<T>>
{
	static constexpr EPropertyKind Kind = EPropertyKind::Object;
	static constexpr const void* ReferencedType() { return TypeKeyOf<T>(); }
};
template <typename T>
struct TPropertyTraits<TWeakObjectPtr<T>>
{
	static constexpr EPropertyKind Kind = EPropertyKind::WeakObject;
	static constexpr const void* ReferencedType() { return TypeKeyOf<T>(); }
};
template <typename T>
struct TPropertyTraits<TSoftObjectPtr<T>>
{
	static constexpr EPropertyKind Kind = EPropertyKind::SoftObject;
	static constexpr const void* ReferencedType() { return TypeKeyOf<T>(); }
};
template <typename T>
struct TPropertyTraits<TSubclassOf<T>>
{
	static constexpr EPropertyKind Kind = EPropertyKind::Class;
	static constexpr const void* ReferencedType() { return TypeKeyOf<T>(); }
};
template <typename T>
struct TPropertyTraits<TArray<T>>
{
	static constexpr EPropertyKind Kind = EPropertyKind::Array;
	// The element type is described by the inner property the factory makes, so the array itself
	// refers to nothing.
	static constexpr const void* ReferencedType() { return nullptr; }
};
template <typename T>
struct TPropertyTraits<T, std::enable_if_t<std::is_base_of_v<FMulticastScriptDelegate, T>>>
{
	// Chosen by base class, since each signature is a different type; without this case delegates
	// would be taken for plain structs.
	static constexpr EPropertyKind Kind = EPropertyKind::MulticastDelegate;
	static constexpr const void* ReferencedType() { return nullptr; }
};

// Where each value of a parameter block lies: the values one after another in order, each at its
// own alignment, as a plain struct of them would be laid out.
template <typename... Types>
struct TBlockLayout
{
	static constexpr size_t Count = sizeof...(Types);
	// For bool, double and int32 the offsets are 0, 8 and 16. The fold over the comma operator
	// places the types strictly left to right, which the running cursor relies on.
	static constexpr std::array<int32, Count> Offsets = []
	{
		std::array<int32, Count> Result{};
		int32 Cursor = 0;
		size_t Index = 0;
		auto Place = [&](int32 Size, int32 Alignment)
		{
			// Rounds up to the next multiple of the alignment: 1 with alignment 8 gives (1 + 7) /
			// 8 * 8 = 8.
			Cursor = (Cursor + Alignment - 1) / Alignment * Alignment;
			Result[Index++] = Cursor;
			Cursor += Size;
		};
		(Place(static_cast<int32>(sizeof(Types)), static_cast<int32>(alignof(Types))), ...);
		(void)Place;
		return Result;
	}();
	static constexpr int32 Alignment = []
	{
		// Starts at 1 so that an empty list still has a valid alignment to divide by.
		int32 Result = 1;
		((Result = Result < static_cast<int32>(alignof(Types)) ? static_cast<int32>(alignof(Types)) : Result), ...);
		return Result;
	}();
	static constexpr int32 Size = []
	{
		int32 End = 0;
		// An empty list has no last element to index; its size stays 0.
		if constexpr (Count > 0)
		{
			constexpr std::array<int32, Count> Sizes{static_cast<int32>(sizeof(Types))...};
			End = Offsets[Count - 1] + Sizes[Count - 1];
		}
		// Pads the tail as a struct would: bool, double and int32 end at 20, which becomes 24.
		return (End + Alignment - 1) / Alignment * Alignment;
	}();
};

template <typename... Types>
struct TTypeList
{
};

// Left undefined, so a type that matches neither form below fails to compile.
template <typename T>
struct TMemberFunctionTraits;
template <typename R, typename C, typename... A>
struct TMemberFunctionTraits<R (C::*)(A...)>
{
	using ClassType = C;
	using ReturnType = R;
	using ParamList = TTypeList<A...>;
	static constexpr bool bConst = false;
};
template <typename R, typename C, typename... A>
struct TMemberFunctionTraits<R (C::*)(A...) const>
{
	using ClassType = C;
	using ReturnType = R;
	using ParamList = TTypeList<A...>;
	static constexpr bool bConst = true;
};

// The values of a call held in a parameter block: the parameters in order, then the result.
template <typename TReturn, typename... Params>
class TParamBlock
{
public:
	using FLayout = std::conditional_t<std::is_void_v<TReturn>, TBlockLayout<std::decay_t<Params>...>,
		TBlockLayout<std::decay_t<Params>..., std::conditional_t<std::is_void_v<TReturn>, int, TReturn>>>;

	template <typename... ArgTypes>
	explicit TParamBlock(ArgTypes&&... Args)
	{
		ConstructAll(std::index_sequence_for<Params...>{}, std::forward<ArgTypes>(Args)...);
		if constexpr (!std::is_void_v<TReturn>)
		{
			// The result must be a live object before the call, because the thunk assigns to it
			// and the destructor destroys it. If the thunk finds no target, the caller reads this
			// default value.
			new (Storage + FLayout::Offsets[sizeof...(Params)]) TReturn{};
		}
	}
	~TParamBlock() { DestroyAll(std::index_sequence_for<Params...>{}); }
	// The storage is raw bytes holding constructed values; a bytewise copy would destroy the same
	// contents twice.
	TParamBlock(const TParamBlock&) = delete;
	TParamBlock& operator=(const TParamBlock&) = delete;

	void* Data() { return Storage; }
	template <size_t Index>
	auto& Param()
	{
		using FType = std::decay_t<std::tuple_element_t<Index, std::tuple<Params...>>>;
		// Values are stored decayed, so a reference parameter binds to the block's copy during the
		// call.
		return *std::launder(reinterpret_cast<FType*>(Storage + FLayout::Offsets[Index]));
	}
	// Being a template with its own R keeps the declaration valid when TReturn is void, where R&
	// could not be formed.
	template <typename R = TReturn>
		requires(!std::is_void_v<R>)
	R& ReturnValue()
	{
		return *std::launder(reinterpret_cast<R*>(Storage + FLayout::Offsets[sizeof...(Params)]));
	}

private:
	// Pairs each argument with its parameter and offset, so the argument count must equal the
	// parameter count.
	template <size_t... Indices, typename... ArgTypes>
	void ConstructAll(std::index_sequence<Indices...>, ArgTypes&&... Args)
	{
		(new (Storage + FLayout::Offsets[Indices]) std::decay_t<Params>(std::forward<ArgTypes>(Args)), ...);
	}
	template <size_t... Indices>
	void DestroyAll(std::index_sequence<Indices...>)
	{
		(std::destroy_at(&Param<Indices>()), ...);
		if constexpr (!std::is_void_v<TReturn>)
		{
			std::destroy_at(&ReturnValue());
		}
	}

	// An array of zero length is not allowed, so a call without parameters or result still gets
	// one byte.
	alignas(FLayout::Alignment) uint8 Storage[FLayout::Size > 0 ? FLayout::Size : 1];
};
