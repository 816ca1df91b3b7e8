#pragma once

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <span>

// What content sees of a class: tables of its own reflected members, checked in one place so every
// class's contract reads as a table.

struct FExpectedProperty
{
	const TCHAR* Name;
	const TCHAR* CPPType;
	EPropertyFlags Flags;
};

// The class declares exactly these properties, in this order, each with the given access.
inline void ExpectOwnProperties(const UClass* Class, std::span<const FExpectedProperty> Expected, EPropertyAccess Access)
{
	const auto& Own = Class->GetOwnProperties();
	ASSERT_EQ(Own.size(), Expected.size());
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		SCOPED_TRACE(Expected[Index].Name);
		EXPECT_EQ(Own[Index]->GetFName(), FName(Expected[Index].Name));
		EXPECT_EQ(Own[Index]->GetCPPType(), FString(Expected[Index].CPPType));
		EXPECT_EQ(Own[Index]->GetPropertyFlags(), Expected[Index].Flags);
		EXPECT_EQ(Own[Index]->GetAccess(), Access);
	}
}

struct FExpectedFunction
{
	const TCHAR* Name;
	EFunctionFlags Flags;
	int32 NumParms;
};

// The class declares exactly these functions, with these flags and numbers of parameters.
inline void ExpectOwnFunctions(const UClass* Class, std::span<const FExpectedFunction> Expected)
{
	EXPECT_EQ(Class->GetOwnFunctions().size(), Expected.size());
	for (const FExpectedFunction& Case : Expected)
	{
		SCOPED_TRACE(Case.Name);
		const UFunction* Function = Class->FindOwnFunction(FName(Case.Name));
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(Function->FunctionFlags, Case.Flags);
		EXPECT_EQ(Function->NumParms, Case.NumParms);
	}
}
