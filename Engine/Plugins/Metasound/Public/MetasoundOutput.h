#pragma once

#include "CoreMinimal.h"

#include <type_traits>
#include <variant>

namespace Metasound
{
	// The names under which a graph declares the type of its inputs and outputs.
	template <typename T>
	FName GetMetasoundDataTypeName()
	{
		if constexpr (std::is_same_v<T, int32>)
		{
			return FName("Int32");
		}
		else if constexpr (std::is_same_v<T, FString>)
		{
			return FName("String");
		}
		else if constexpr (std::is_same_v<T, float>)
		{
			return FName("Float");
		}
		else
		{
			static_assert(std::is_same_v<T, bool>, "MetaSound outputs hold Int32, String, Float or Bool values");
			return FName("Bool");
		}
	}
}

// The value of a graph's output as a watcher sees it: the name of its data type and, once the graph
// has produced one, the value itself.
struct METASOUNDENGINE_API FMetaSoundOutput
{
	FMetaSoundOutput() = default;
	// An output of a known type that has not produced a value yet.
	explicit FMetaSoundOutput(FName InDataTypeName) : DataTypeName(InDataTypeName) {}

	template <typename T>
	static FMetaSoundOutput Make(const T& InValue)
	{
		FMetaSoundOutput Output(Metasound::GetMetasoundDataTypeName<T>());
		Output.Value.template emplace<T>(InValue);
		return Output;
	}

	bool IsValid() const { return !std::holds_alternative<std::monostate>(Value); }
	FName GetDataTypeName() const { return DataTypeName; }

	// Copies the value out when the output holds one of type T.
	template <typename T>
	bool Get(T& OutValue) const
	{
		if (const T* Held = std::get_if<T>(&Value))
		{
			OutValue = *Held;
			return true;
		}
		return false;
	}

	bool operator==(const FMetaSoundOutput& Other) const = default;

private:
	FName DataTypeName;
	std::variant<std::monostate, int32, FString, float, bool> Value;
};
