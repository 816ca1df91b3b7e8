#pragma once

#include "ReflectionFlags.h"

#include <string>
#include <variant>
#include <vector>

namespace HeaderTool
{
	enum class EAccess
	{
		Public,
		Protected,
		Private
	};

	struct FParameter
	{
		// The declaration as written, without its default value.
		std::string Text;
		std::string Name;
	};

	struct FProperty
	{
		std::string Name;
		std::string Type;
		FFlags Flags = 0;
		EAccess Access = EAccess::Private;
		int Line = 0;
	};

	struct FFunction
	{
		std::string Name;
		std::string ReturnType;
		std::vector<FParameter> Parameters;
		// Complete: specifier flags plus Native, the access flag and Final where it applies.
		FFlags Flags = 0;
		EAccess Access = EAccess::Private;
		bool bConst = false;
		bool bVirtual = false;
		bool bNativeEvent = false;
		bool bHasBody = false;
		// Line of the UFUNCTION macro.
		int Line = 0;
	};

	// Properties and functions stay interleaved in declaration order.
	using FMember = std::variant<FProperty, FFunction>;

	enum class EClassKind
	{
		// UCLASS
		Class,
		// The UINTERFACE "U" side.
		Interface,
		// The "I" side of a UINTERFACE, declared after it in the same header.
		NativeInterface
	};

	struct FClass
	{
		EClassKind Kind = EClassKind::Class;
		std::string Name;
		// As written; the first one is the super class. Empty for a native interface.
		std::vector<std::string> Bases;
		FFlags ClassFlags = 0;
		bool bHasConfigName = false;
		std::string ConfigName;
		// The other half of an interface pair: IName for the U side, UName for the I side.
		std::string PairedName;
		// Line of the UCLASS / UINTERFACE macro, or of the 'class' keyword for a native interface.
		int Line = 0;
		int GeneratedBodyLine = 0;
		std::vector<FMember> Members;

		std::vector<const FFunction*> Functions() const;
	};

	struct FEnum
	{
		std::string Name;
		std::vector<std::string> Enumerators;
		int Line = 0;
	};

	struct FDelegate
	{
		std::string Name;
		std::vector<std::string> ParameterTypes;
		std::vector<std::string> ParameterNames;
		int Line = 0;
	};

	struct FHeader
	{
		std::string Path;
		// In declaration order; an interface's U side always precedes its I side.
		std::vector<FClass> Classes;
		std::vector<FEnum> Enums;
		std::vector<FDelegate> Delegates;

		// The UCLASS or UINTERFACE of the header, if any (there is at most one).
		const FClass* FindReflectedClass() const;
		const FClass* FindClass(const std::string& Name) const;
	};
}
