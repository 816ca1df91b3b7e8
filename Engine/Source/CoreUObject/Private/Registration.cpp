/*
 * Queues compiled-in classes and enums during static initialisation, builds them later, and
 * supplies the helpers that create the reflected objects. FRegisterCompiledInInfo only stores
 * function pointers; ProcessNewlyLoadedUObjects calls them and keeps the results as records for
 * GetProcessedCompiledInRecords. A separate map, filled by RegisterClassForType, leads from a type
 * key to its class. The map and both lists are function-local statics made on first use, so it
 * does not matter which source file's initialisers run first.
 */
#include "UObject/ReflectionBuilder.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace
{
std::unordered_map<const void*, UClass*>& ClassesByType()
{
	// Allocated once and never deleted, so lookups still work while other statics are being
	// destroyed at exit.
	static auto* Map = new std::unordered_map<const void*, UClass*>();
	return *Map;
}

struct FPendingRegistration
{
	FName PackageName;
	UClass* (*ClassFunction)() = nullptr;
	std::vector<UEnum* (*)()> EnumFunctions;
};

// Filled by static initialisers, so it must exist before the first of them runs.
std::vector<FPendingRegistration>& PendingRegistrations()
{
	static auto* Pending = new std::vector<FPendingRegistration>();
	return *Pending;
}

TArray<FCompiledInRecord>& ProcessedRecords()
{
	static auto* Processed = new TArray<FCompiledInRecord>();
	return *Processed;
}
}

void RegisterClassForType(const void* TypeKey, UClass* Class)
{
	// A second registration under the same key replaces the first.
	ClassesByType()[TypeKey] = Class;
}

UClass* FindClassForType(const void* TypeKey)
{
	const auto Found = ClassesByType().find(TypeKey);
	return Found != ClassesByType().end() ? Found->second : nullptr;
}

void ReflectionFatal(const FString& Message)
{
	std::fprintf(stderr, "Fatal error: %s\n", *Message);
	// Flushed by hand because abort does not promise to write out buffered streams.
	std::fflush(stderr);
	std::abort();
}

FString NormalizeTypeName(std::string_view RawName)
{
	// Compilers spell the fixed-width types by what they stand for; show the engine's names.
	// Longest spellings first, so "long unsigned int" is not read as "long" then "unsigned int".
	static const std::pair<std::string_view, std::string_view> Aliases[] = {
		{"long unsigned int", "uint64"}, {"short unsigned int", "uint16"}, {"unsigned short", "uint16"},
		{"unsigned long", "uint64"}, {"unsigned char", "uint8"}, {"unsigned int", "uint32"}, {"signed char", "int8"},
		{"short int", "int16"}, {"long int", "int64"}, {"short", "int16"}, {"long", "int64"}, {"int", "int32"}};
	std::string Result;
	Result.reserve(RawName.size());
	size_t Index = 0;
	while (Index < RawName.size())
	{
		bool bReplaced = false;
		// The boundary test reads the raw text, not Result, and the match below needs a boundary
		// at its end too: "Point" and "int32" both contain "int" but stay as they are.
		const bool bTokenStart = Index == 0 || !(std::isalnum(static_cast<unsigned char>(RawName[Index - 1])) || RawName[Index - 1] == '_');
		for (const auto& [From, To] : Aliases)
		{
			const size_t End = Index + From.size();
			if (bTokenStart && RawName.substr(Index, From.size()) == From
				&& (End == RawName.size() || !(std::isalnum(static_cast<unsigned char>(RawName[End])) || RawName[End] == '_')))
			{
				Result += To;
				Index = End;
				bReplaced = true;
				break;
			}
		}
		if (!bReplaced)
		{
			// Compilers differ on spaces before '>', '*' and '&' ("TArray<T> >", "USoundBase *").
			const bool bSpaceBeforePunctuation = RawName[Index] == ' ' && Index + 1 < RawName.size()
				&& (RawName[Index + 1] == '>' || RawName[Index + 1] == '*' || RawName[Index + 1] == '&');
			// Only the space is dropped; the punctuation is copied on the next pass.
			// "TArray<unsigned int *>" thus becomes "TArray<uint32*>".
			if (!bSpaceBeforePunctuation)
			{
				Result += RawName[Index];
			}
			++Index;
		}
	}
	return FString(std::move(Result));
}

UFunction* NewReflectedFunction(UObject* Outer, const TCHAR* Name, EFunctionFlags Flags)
{
	UFunction* Function = NewObject<UFunction>(Outer, UFunction::StaticClass(), FName(Name));
	Function->FunctionFlags = Flags;
	return Function;
}

UClass* NewNativeClass(UPackage* Package, const TCHAR* Name, UClass* SuperClass, int32 Size, int32 Alignment,
	FClassConstructor Constructor)
{
	UClass* Class = NewObject<UClass>(Package, UClass::StaticClass(), FName(Name));
	Class->SetSuperClass(SuperClass);
	Class->NativeSize = Size;
	Class->NativeAlignment = Alignment;
	Class->ClassConstructor = Constructor;
	Class->ClassFlags |= CLASS_Native;
	return Class;
}

UEnum* ConstructReflectedEnum(UPackage* Package, const TCHAR* Name, std::initializer_list<FEnumeratorRecord> Enumerators)
{
	UEnum* Enum = NewObject<UEnum>(Package, UEnum::StaticClass(), FName(Name));
	for (const FEnumeratorRecord& Enumerator : Enumerators)
	{
		Enum->AddEnumerator(FName(Enumerator.Name), Enumerator.Value);
	}
	return Enum;
}

UPackage* ConstructReflectedPackage(const TCHAR* Name, void (*ConstructMembers)(UPackage* Package))
{
	UPackage* Package = CreatePackage(Name);
	// CreatePackage may return an existing package, so the flag is added to those it already has.
	// It is set before the members are built, so their construction can see it.
	Package->PackageFlags |= PKG_CompiledIn;
	ConstructMembers(Package);
	return Package;
}

FRegisterCompiledInInfo::FRegisterCompiledInInfo(const TCHAR* PackageName, UClass* (*ClassFunction)(),
	std::initializer_list<UEnum* (*)()> EnumFunctions)
{
	// The array behind an initializer_list does not outlive the registration expression, so the
	// enum functions are copied into a vector. None of the functions is called yet.
	PendingRegistrations().push_back(
		FPendingRegistration{FName(PackageName), ClassFunction, std::vector<UEnum* (*)()>(EnumFunctions)});
}

FRegisterCompiledInPackage::FRegisterCompiledInPackage(const TCHAR* PackageName, UPackage* (*ConstructFunction)())
{
	(void)PackageName;
	(void)ConstructFunction;
}

void ProcessNewlyLoadedUObjects()
{
	while (!PendingRegistrations().empty())
	{
		std::vector<FPendingRegistration> Batch;
		// Building a class may register more types, and growing the vector being iterated would
		// invalidate the loop. After the swap, such additions land in the emptied list and the
		// outer loop takes them as the next batch.
		Batch.swap(PendingRegistrations());
		for (const FPendingRegistration& Registration : Batch)
		{
			FCompiledInRecord Record;
			Record.PackageName = Registration.PackageName;
			Record.Class = Registration.ClassFunction ? Registration.ClassFunction() : nullptr;
			for (UEnum* (*EnumFunction)() : Registration.EnumFunctions)
			{
				Record.Enums.Add(EnumFunction());
			}
			ProcessedRecords().Add(std::move(Record));
		}
	}
}

const TArray<FCompiledInRecord>& GetProcessedCompiledInRecords()
{
	return ProcessedRecords();
}
