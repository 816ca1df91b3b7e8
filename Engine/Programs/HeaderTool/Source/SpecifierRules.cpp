#include "SpecifierRules.h"

#include "Diagnostics.h"
#include "TokenText.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

namespace HeaderTool
{
	namespace
	{
		struct FFlagSpecifier
		{
			std::string_view Key;
			FFlags Flags;
		};

		bool IsOneOf(std::string_view Key, std::initializer_list<std::string_view> Options)
		{
			for (std::string_view Option : Options)
			{
				if (Key == Option)
				{
					return true;
				}
			}
			return false;
		}

		const FFlagSpecifier* FindFlagSpecifier(std::string_view Key, std::span<const FFlagSpecifier> Table)
		{
			for (const FFlagSpecifier& Entry : Table)
			{
				if (Entry.Key == Key)
				{
					return &Entry;
				}
			}
			return nullptr;
		}

		[[noreturn]] void Fail(const std::string& Path, const FSpecifier& Specifier, const std::string& Reason)
		{
			throw FHeaderToolError(Path, Specifier.Line, Reason);
		}

		void RequireNoValue(const std::string& Path, const FSpecifier& Specifier)
		{
			if (Specifier.bHasValue)
			{
				Fail(Path, Specifier, "specifier '" + Specifier.Key + "' takes no value");
			}
		}

		// Editor-only descriptions, accepted by every macro and otherwise ignored.
		bool IsDescriptive(const std::string& Path, const FSpecifier& Specifier, const std::string& Key)
		{
			if (Key == "meta")
			{
				if (!Specifier.bParenthesized)
				{
					Fail(Path, Specifier, "meta must be written as meta=(...)");
				}
				return true;
			}
			return IsOneOf(Key, {"category", "displayname", "tooltip", "classgroup", "hidecategories"});
		}

		FClassSpecifiers ApplyCommonClassSpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path,
			bool bInterface)
		{
			static constexpr FFlagSpecifier ClassFlags[] = {
				{"abstract", ClassFlag::Abstract},
				{"transient", ClassFlag::Transient},
				{"notplaceable", ClassFlag::NotPlaceable},
				{"editinlinenew", ClassFlag::EditInlineNew},
				{"defaulttoinstanced", ClassFlag::DefaultToInstanced},
				{"minimalapi", ClassFlag::MinimalAPI},
			};
			static constexpr FFlagSpecifier InterfaceFlags[] = {
				{"minimalapi", ClassFlag::MinimalAPI},
			};

			const std::span<const FFlagSpecifier> FlagTable =
				bInterface ? std::span<const FFlagSpecifier>(InterfaceFlags) : std::span<const FFlagSpecifier>(ClassFlags);
			FClassSpecifiers Result;
			for (const FSpecifier& Specifier : Specifiers)
			{
				const std::string Key = ToLower(Specifier.Key);
				if (const FFlagSpecifier* Entry = FindFlagSpecifier(Key, FlagTable))
				{
					RequireNoValue(Path, Specifier);
					Result.Flags |= Entry->Flags;
				}
				else if (!bInterface && Key == "config")
				{
					if (!Specifier.bHasValue || Specifier.Value.empty())
					{
						Fail(Path, Specifier, "Config needs a config name, e.g. Config=Game");
					}
					Result.Flags |= ClassFlag::Config;
					Result.bHasConfigName = true;
					Result.ConfigName = Specifier.Value;
				}
				else if (IsOneOf(Key, {"blueprintable", "notblueprintable", "blueprinttype"})
					|| (!bInterface && Key == "notblueprinttype"))
				{
					RequireNoValue(Path, Specifier);
				}
				else if (!IsDescriptive(Path, Specifier, Key)
					&& (bInterface || !IsOneOf(Key, {"showcategories", "within"})))
				{
					Fail(Path, Specifier,
						std::string("unknown ") + (bInterface ? "interface" : "class") + " specifier '" + Specifier.Key + "'");
				}
			}
			return Result;
		}

		bool IsTrueOrAbsent(const std::string& Path, const FSpecifier& Specifier)
		{
			if (!Specifier.bHasValue)
			{
				return true;
			}
			const std::string Value = ToLower(Specifier.Value);
			if (Value != "true" && Value != "false")
			{
				Fail(Path, Specifier, Specifier.Key + " must be true or false");
			}
			return Value == "true";
		}
	}

	FClassSpecifiers ApplyClassSpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path)
	{
		return ApplyCommonClassSpecifiers(Specifiers, Path, false);
	}

	FClassSpecifiers ApplyInterfaceSpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path)
	{
		FClassSpecifiers Result = ApplyCommonClassSpecifiers(Specifiers, Path, true);
		Result.Flags |= ClassFlag::Interface | ClassFlag::Abstract;
		return Result;
	}

	FFlags ApplyPropertySpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path)
	{
		using namespace PropertyFlag;
		// Within a group only one specifier may be given: they contradict each other.
		static constexpr FFlagSpecifier EditGroup[] = {
			{"editanywhere", Edit},
			{"editdefaultsonly", Edit | DisableEditOnInstance},
			{"editinstanceonly", Edit | DisableEditOnTemplate},
			{"visibleanywhere", Edit | EditConst},
			{"visibledefaultsonly", Edit | EditConst | DisableEditOnInstance},
			{"visibleinstanceonly", Edit | EditConst | DisableEditOnTemplate},
		};
		static constexpr FFlagSpecifier BlueprintGroup[] = {
			{"blueprintreadwrite", BlueprintVisible},
			{"blueprintreadonly", BlueprintVisible | BlueprintReadOnly},
		};
		static constexpr FFlagSpecifier Others[] = {
			{"blueprintassignable", BlueprintAssignable},
			{"blueprintcallable", BlueprintCallable},
			{"transient", Transient},
			{"config", Config},
			{"instanced", InstancedReference | ExportObject},
		};

		FFlags Flags = 0;
		const FSpecifier* EditSeen = nullptr;
		const FSpecifier* BlueprintSeen = nullptr;
		for (const FSpecifier& Specifier : Specifiers)
		{
			const std::string Key = ToLower(Specifier.Key);
			const FFlagSpecifier* Entry = nullptr;
			const std::pair<std::span<const FFlagSpecifier>, const FSpecifier**> Groups[] = {
				{EditGroup, &EditSeen},
				{BlueprintGroup, &BlueprintSeen},
			};
			for (const auto& [Table, Seen] : Groups)
			{
				if (const FFlagSpecifier* Found = FindFlagSpecifier(Key, Table))
				{
					if (*Seen != nullptr)
					{
						Fail(Path, Specifier, "'" + Specifier.Key + "' cannot be combined with '" + (*Seen)->Key + "'");
					}
					*Seen = &Specifier;
					Entry = Found;
				}
			}
			if (Entry == nullptr)
			{
				Entry = FindFlagSpecifier(Key, Others);
			}
			if (Entry != nullptr)
			{
				RequireNoValue(Path, Specifier);
				Flags |= Entry->Flags;
			}
			else if (IsDescriptive(Path, Specifier, Key))
			{
				for (const FSpecifier& Meta : Specifier.Meta)
				{
					if (ToLower(Meta.Key) == "exposeonspawn" && IsTrueOrAbsent(Path, Meta))
					{
						Flags |= ExposeOnSpawn;
					}
				}
			}
			else
			{
				Fail(Path, Specifier, "unknown property specifier '" + Specifier.Key + "'");
			}
		}
		return Flags;
	}

	FFunctionSpecifiers ApplyFunctionSpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path)
	{
		using namespace FunctionFlag;
		static constexpr FFlagSpecifier Table[] = {
			{"blueprintcallable", BlueprintCallable},
			{"blueprintpure", BlueprintCallable | BlueprintPure},
			{"blueprintnativeevent", Event | BlueprintEvent},
		};

		FFunctionSpecifiers Result;
		for (const FSpecifier& Specifier : Specifiers)
		{
			const std::string Key = ToLower(Specifier.Key);
			if (const FFlagSpecifier* Entry = FindFlagSpecifier(Key, Table))
			{
				RequireNoValue(Path, Specifier);
				Result.Flags |= Entry->Flags;
				Result.bNativeEvent = Result.bNativeEvent || Key == "blueprintnativeevent";
			}
			else if (Key == "callineditor")
			{
				RequireNoValue(Path, Specifier);
			}
			else if (IsOneOf(Key, {"blueprintimplementableevent", "exec", "server", "client", "netmulticast", "reliable"}))
			{
				Fail(Path, Specifier, "function specifier '" + Specifier.Key + "' is not supported");
			}
			else if (!IsDescriptive(Path, Specifier, Key))
			{
				Fail(Path, Specifier, "unknown function specifier '" + Specifier.Key + "'");
			}
		}
		return Result;
	}

	void CheckEnumSpecifiers(const std::vector<FSpecifier>& Specifiers, const std::string& Path)
	{
		for (const FSpecifier& Specifier : Specifiers)
		{
			const std::string Key = ToLower(Specifier.Key);
			if (Key == "blueprinttype")
			{
				RequireNoValue(Path, Specifier);
			}
			else if (!IsDescriptive(Path, Specifier, Key))
			{
				Fail(Path, Specifier, "unknown enum specifier '" + Specifier.Key + "'");
			}
		}
	}
}
