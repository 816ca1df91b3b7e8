/*
 * Holds a multicast delegate's bindings in a shared list that is replaced, not edited, when one is
 * added. Objects are referenced weakly: a binding whose object has gone is skipped by Invoke and
 * dropped at the next successful add.
 */
#include "UObject/ScriptDelegates.h"

bool FMulticastScriptDelegate::IsBound() const
{
	return InvocationList && !InvocationList->empty();
}

bool FMulticastScriptDelegate::Contains(const UObject* Object, FName FunctionName) const
{
	if (!InvocationList)
	{
		return false;
	}
	for (const FEntry& Entry : *InvocationList)
	{
		if (Entry.Object.Get() == Object && Entry.FunctionName == FunctionName)
		{
			return true;
		}
	}
	return false;
}

void FMulticastScriptDelegate::AddEntry(UObject* Object, FName FunctionName, UFunction* Function)
{
	if (!IsValid(Object))
	{
		return;
	}
	// A new list each time: a broadcast under way keeps the list it started with.
	auto NewList = std::make_shared<std::vector<FEntry>>();
	if (InvocationList)
	{
		NewList->reserve(InvocationList->size() + 1);
		for (const FEntry& Entry : *InvocationList)
		{
			if (Entry.Object.IsValid())
			{
				NewList->push_back(Entry);
			}
		}
	}
	// Resolved once here so that Invoke can call the native function directly. A function with a
	// script body gets null and goes through UFunction::Invoke instead.
	FNativeFuncPtr NativeFunc = Function && !Function->HasScriptBody() ? Function->GetNativeFunc() : nullptr;
	NewList->push_back(FEntry{FWeakObjectPtr(Object), FunctionName, Function, NativeFunc});
	InvocationList = std::move(NewList);
}

void FMulticastScriptDelegate::Invoke(void* Parms) const
{
	const std::shared_ptr<const std::vector<FEntry>> List = InvocationList;
	for (const FEntry& Entry : *List)
	{
		// An entry bound without a function stays in the list, where Contains finds it, but is not
		// called.
		if (Entry.Function)
		{
			if (UObject* Object = Entry.Object.Get())
			{
				if (Entry.NativeFunc)
				{
					Entry.NativeFunc(Object, Parms);
				}
				else
				{
					Entry.Function->Invoke(Object, Parms);
				}
			}
		}
	}
}
