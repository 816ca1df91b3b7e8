#include "UObject/NameTypes.h"

#include <charconv>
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
	// The whole text of numbered names whose plain text was asked for.
	std::unordered_map<uint64, std::string> NumberedTexts;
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

// Splits "Text_N" into "Text" and N + 1 when N is a decimal number without a leading zero that fits;
// otherwise the whole text is the name and there is no number.
std::string_view SplitNumber(std::string_view Text, int32& OutNumber)
{
	OutNumber = 0;
	const size_t Underscore = Text.rfind('_');
	if (Underscore == std::string_view::npos || Underscore == 0 || Underscore + 1 == Text.size())
	{
		return Text;
	}
	const std::string_view Digits = Text.substr(Underscore + 1);
	if (Digits.size() > 9 || (Digits.size() > 1 && Digits[0] == '0') || Digits[0] < '0' || Digits[0] > '9')
	{
		return Text;
	}
	int32 Value = 0;
	const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
	if (Error != std::errc() || End != Digits.data() + Digits.size())
	{
		return Text;
	}
	const std::string_view Base = Text.substr(0, Underscore);
	if (Base == "None")
	{
		return Text;
	}
	OutNumber = Value + 1;
	return Base;
}

uint32 Intern(std::string_view Text)
{
	FNameTable& Table = GetNameTable();
	const std::string Exact(Text);
	if (const auto Found = Table.ByExactText.find(Exact); Found != Table.ByExactText.end())
	{
		return Table.ComparisonOf[Found->second];
	}
	const uint32 NewIndex = static_cast<uint32>(Table.Entries.size());
	Table.Entries.push_back(Exact);
	Table.ByExactText.emplace(Exact, NewIndex);
	const uint32 Comparison = Table.ByFoldedText.emplace(Fold(Text), NewIndex).first->second;
	Table.ComparisonOf.push_back(Comparison);
	return Comparison;
}
}

FName::FName(std::string_view Text)
{
	if (Text.empty() || Text == "None")
	{
		return;
	}
	const std::string_view Base = SplitNumber(Text, Number);
	ComparisonIndex = Intern(Base);
}

FString FName::ToString() const
{
	if (Number == 0)
	{
		return FString(GetPlainText());
	}
	return FString(GetNameTable().Entries[ComparisonIndex] + "_" + std::to_string(Number - 1));
}

const TCHAR* FName::GetPlainText() const
{
	if (IsNone())
	{
		return TEXT("None");
	}
	FNameTable& Table = GetNameTable();
	const std::string& Base = Table.Entries[ComparisonIndex];
	if (Number == 0)
	{
		return Base.c_str();
	}
	const uint64 Key = (static_cast<uint64>(ComparisonIndex) << 32) | static_cast<uint32>(Number);
	auto Found = Table.NumberedTexts.find(Key);
	if (Found == Table.NumberedTexts.end())
	{
		Found = Table.NumberedTexts.emplace(Key, ToString().ToStdString()).first;
	}
	return Found->second.c_str();
}
