#include "UObject/NameTypes.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace
{
// Entry 0 is the empty name, None. Names are never removed, so entries are stable for the process.
struct FNameTable
{
	std::deque<std::string> Entries{std::string()};
	std::unordered_map<std::string, uint32> ByFoldedText{{std::string(), 0}};
	std::unordered_map<std::string, uint32> ByExactText{{std::string(), 0}};
	std::deque<uint32> ComparisonOf{0};
};

// Function-local, so names made by static initialisers in any order find it built.
FNameTable& GetNameTable()
{
	static FNameTable Table;
	return Table;
}

std::string Fold(std::string_view Text)
{
	std::string Folded(Text);
	for (char& Character : Folded)
	{
		if (Character >= 'A' && Character <= 'Z')
		{
			Character = static_cast<char>(Character - 'A' + 'a');
		}
	}
	return Folded;
}
}

FName::FName(std::string_view Text)
{
	if (Text.empty() || Text == "None")
	{
		return;
	}
	FNameTable& Table = GetNameTable();
	const std::string Exact(Text);
	if (const auto Found = Table.ByExactText.find(Exact); Found != Table.ByExactText.end())
	{
		ComparisonIndex = Table.ComparisonOf[Found->second];
		return;
	}
	const uint32 NewIndex = static_cast<uint32>(Table.Entries.size());
	Table.Entries.push_back(Exact);
	Table.ByExactText.emplace(Exact, NewIndex);
	const uint32 Comparison = Table.ByFoldedText.emplace(Fold(Text), NewIndex).first->second;
	Table.ComparisonOf.push_back(Comparison);
	ComparisonIndex = Comparison;
}

FString FName::ToString() const
{
	return IsNone() ? FString(TEXT("None")) : FString(GetPlainText());
}

const TCHAR* FName::GetPlainText() const
{
	return IsNone() ? TEXT("None") : GetNameTable().Entries[ComparisonIndex].c_str();
}
