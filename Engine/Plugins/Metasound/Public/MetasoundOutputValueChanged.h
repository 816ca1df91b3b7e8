#pragma once

#include "CoreMinimal.h"
#include "MetasoundOutput.h"
#include "UObject/WeakObjectPtr.h"

#include <memory>

// What the output subsystem calls when a watched output changes: one object and one of its methods.
// The object is held weakly, so a binding outliving its object calls nothing. Copies share the
// binding; two delegates are equal when they name the same object and method.
class FOnMetasoundOutputValueChanged
{
public:
	template <typename UserClass>
	using TMethod = void (UserClass::*)(FName, const FMetaSoundOutput&);

	// Replaces whatever the delegate was bound to.
	template <typename UserClass>
	void BindUObject(UserClass* Object, TMethod<UserClass> Method)
	{
		Binding = Object && Method ? std::make_shared<const TMethodBinding<UserClass>>(Object, Method) : nullptr;
	}

	void Unbind() { Binding.reset(); }

	bool IsBound() const { return Binding && Binding->GetObject() != nullptr; }

	bool ExecuteIfBound(FName OutputName, const FMetaSoundOutput& Output) const
	{
		return Binding && Binding->CallIfAlive(OutputName, Output);
	}

	bool operator==(const FOnMetasoundOutputValueChanged& Other) const
	{
		return Binding == Other.Binding || (Binding && Other.Binding && Binding->IsSameAs(*Other.Binding));
	}

private:
	class FBinding
	{
	public:
		virtual ~FBinding() = default;
		virtual UObject* GetObject() const = 0;
		virtual bool CallIfAlive(FName OutputName, const FMetaSoundOutput& Output) const = 0;
		virtual bool IsSameAs(const FBinding& Other) const = 0;
	};

	template <typename UserClass>
	class TMethodBinding final : public FBinding
	{
	public:
		TMethodBinding(UserClass* InObject, TMethod<UserClass> InMethod) : Object(InObject), Method(InMethod) {}

		UObject* GetObject() const override { return Object.Get(); }

		bool CallIfAlive(FName OutputName, const FMetaSoundOutput& Output) const override
		{
			UserClass* Target = Object.Get();
			if (!Target)
			{
				return false;
			}
			(Target->*Method)(OutputName, Output);
			return true;
		}

		bool IsSameAs(const FBinding& Other) const override
		{
			const auto* Same = dynamic_cast<const TMethodBinding*>(&Other);
			return Same && Same->Object == Object && Same->Method == Method;
		}

	private:
		TWeakObjectPtr<UserClass> Object;
		TMethod<UserClass> Method;
	};

	std::shared_ptr<const FBinding> Binding;
};
