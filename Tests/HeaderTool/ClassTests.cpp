/*
 * Feeds small reflected headers to the tool and pins the exact registration code, parsed types and
 * macro text that come out for classes. In the generating tests a fixture or inline snippet goes
 * into Generate, Output picks one generated file by name, and the text or selected lines of it are
 * compared. Two tests stop at ParseHeader and look at the parsed members, so a wrongly read type
 * can be told apart from a wrongly printed one. The comparisons are on literal text, so a change
 * in spacing, flag order or member order in the generator shows up here.
 */
#include "HeaderParser.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace HeaderToolTest;

namespace
{
	// Finds the definition by its full signature and opening brace, then returns the indented
	// lines of its body in order, leading tabs included. Matching the whole signature keeps a mere
	// call or mention of the function from being taken for its definition.
	std::vector<std::string> RegistrationLines(const std::string& Source, const std::string& Class)
	{
		const std::string Begin = "void " + Class + "::StaticRegisterReflection(FClassBuilder& Builder)\n{\n";
		const size_t Start = Source.find(Begin);
		// Adding Begin.size() to npos would wrap round to a small offset and cut the body from
		// unrelated text, so a missing function is reported and the search ends here.
		if (Start == std::string::npos)
		{
			ADD_FAILURE() << "no registration function for " << Class;
			return {};
		}
		const size_t BodyStart = Start + Begin.size();
		// The body runs to the first closing brace that ends a line. This relies on the
		// registration statements holding no nested block; a parameter list such as
		// {TEXT("From")}); does not end the body early, because a parenthesis follows its brace.
		const std::string Body = Source.substr(BodyStart, Source.find("}\n", BodyStart) - BodyStart);
		return LinesContaining(Body, "\t");
	}

	TEST(Classes, PropertiesOfEveryShapeAndAccessSection)
	{
		const std::string Source =
			Output(Generate({Fixture("PropertyShapes.h")}), "PropertyShapes.gen.cpp");
		// The vectors are compared element by element, so a missing, extra or reordered property
		// fails as well as a wrong flag. A property without flags must print CPF_None, and
		// CPF_BlueprintReadOnly is expected together with CPF_BlueprintVisible, not in its place.
		const std::vector<std::string> Expected = {
			"\tBuilder.Property<&ThisClass::BeforeBody>(TEXT(\"BeforeBody\"), CPF_None, EPropertyAccess::Private);",
			"\tBuilder.Property<&ThisClass::AfterBody>(TEXT(\"AfterBody\"), CPF_None, EPropertyAccess::Private);",
			"\tBuilder.Property<&ThisClass::MusicBase>(TEXT(\"MusicBase\"), CPF_Edit | CPF_BlueprintVisible, "
			"EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::Root>(TEXT(\"Root\"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | "
			"CPF_EditConst, EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::Meshes>(TEXT(\"Meshes\"), CPF_Edit | CPF_DisableEditOnInstance, "
			"EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::Level>(TEXT(\"Level\"), CPF_Edit | CPF_DisableEditOnTemplate, "
			"EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::Offset>(TEXT(\"Offset\"), CPF_Edit | CPF_Transient | CPF_DisableEditOnInstance | "
			"CPF_EditConst, EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::bEnabled>(TEXT(\"bEnabled\"), CPF_Edit | CPF_DisableEditOnTemplate | CPF_Config | "
			"CPF_EditConst, EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::OnScoreChanged>(TEXT(\"OnScoreChanged\"), CPF_BlueprintAssignable, "
			"EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::OnCallable>(TEXT(\"OnCallable\"), CPF_BlueprintCallable, EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::Spawned>(TEXT(\"Spawned\"), CPF_ExportObject | CPF_InstancedReference | "
			"CPF_ExposeOnSpawn, EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::Names>(TEXT(\"Names\"), CPF_Edit | CPF_ExposeOnSpawn, EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::Mask>(TEXT(\"Mask\"), CPF_None, EPropertyAccess::Public);",
			"\tBuilder.Property<&ThisClass::SpawnClass>(TEXT(\"SpawnClass\"), CPF_Edit, EPropertyAccess::Protected);",
			"\tBuilder.Property<&ThisClass::Health>(TEXT(\"Health\"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | "
			"CPF_EditConst, EPropertyAccess::Private);",
		};
		EXPECT_EQ(RegistrationLines(Source, "APropertyShapes"), Expected);
	}

	TEST(Classes, PropertyTypesAreReadWhole)
	{
		// Goes straight to the parser, since the registration lines carry no type text and could
		// not reveal a type that was cut short.
		const HeaderTool::FHeader Header = HeaderTool::ParseHeader("/Fixtures/PropertyShapes.h", ReadFixture("PropertyShapes.h"));
		// A fatal check, because Classes[0] below would be undefined behaviour on an empty list.
		ASSERT_EQ(Header.Classes.size(), 1u);
		std::vector<std::pair<std::string, std::string>> Types;
		for (const HeaderTool::FMember& Member : Header.Classes[0].Members)
		{
			// std::get throws if the member holds another alternative, so adding a function to
			// this fixture class would break the test here.
			const auto& Property = std::get<HeaderTool::FProperty>(Member);
			Types.emplace_back(Property.Name, Property.Type);
		}
		// Types must survive as written: the comma in TMap<int32, FString> does not end the type,
		// the nested >> of Meshes stays whole, and the leading "class" of Root is kept.
		const std::vector<std::pair<std::string, std::string>> Expected = {{"BeforeBody", "int32"},
			{"AfterBody", "int32"}, {"MusicBase", "USoundBase*"}, {"Root", "class USceneComponent*"},
			{"Meshes", "TArray<TObjectPtr<UStaticMesh>>"}, {"Level", "TSoftObjectPtr<UWorld>"}, {"Offset", "FVector"},
			{"bEnabled", "bool"}, {"OnScoreChanged", "FOnScoreChanged"}, {"OnCallable", "FOnScoreChanged"},
			{"Spawned", "UObject*"}, {"Names", "TMap<int32, FString>"}, {"Mask", "EMaskType"},
			{"SpawnClass", "TSubclassOf<AActor>"}, {"Health", "float"}};
		EXPECT_EQ(Types, Expected);
	}

	TEST(Classes, GeneratedBodyNamesTheSuperClass)
	{
		const std::string Header = Output(Generate({Fixture("PropertyShapes.h")}), "PropertyShapes.generated.h");
		// The macro name contains the line of GENERATED_BODY(). Looking it up in the fixture lets
		// lines be added above it without touching this test.
		const int Line = LineOf(ReadFixture("PropertyShapes.h"), "GENERATED_BODY()");
		// The path /Fixtures/PropertyShapes.h shows up with its slashes and dot turned into
		// underscores. The macro ends in "private:" so that members written straight after it keep
		// the default access of a class.
		const std::string Expected = "#define FID__Fixtures_PropertyShapes_h_" + std::to_string(Line) + "_GENERATED_BODY \\\n"
			"\tDECLARE_REFLECTED_CLASS(APropertyShapes, AActor) \\\n"
			"\tprivate:\n";
		EXPECT_TRUE(Contains(Header, Expected));
	}

	TEST(Classes, ClassSpecifiersGiveFlagsAndConfigName)
	{
		// A null FlagsLine or ConfigLine means that the generated source must contain no such line
		// at all.
		struct FCase
		{
			const char* Specifiers;
			const char* FlagsLine;
			const char* ConfigLine;
		};
		// The last case lists DefaultToInstanced before MinimalAPI but expects the flags the other
		// way round, so flag order does not follow the order of the specifiers. Config is accepted
		// with or without quotes and yields both a flag and a name.
		const FCase Cases[] = {
			{"", nullptr, nullptr},
			{"Blueprintable, NotBlueprintType, ShowCategories=(A), Within=UObject, ClassGroup=Custom, meta=(X)", nullptr,
				nullptr},
			{"Abstract, Config=Game", "\tBuilder.ClassFlags(CLASS_Abstract | CLASS_Config);",
				"\tBuilder.ConfigName(TEXT(\"Game\"));"},
			{"config=\"Engine\"", "\tBuilder.ClassFlags(CLASS_Config);", "\tBuilder.ConfigName(TEXT(\"Engine\"));"},
			{"Transient, NotPlaceable, EditInlineNew, DefaultToInstanced, MinimalAPI",
				"\tBuilder.ClassFlags(CLASS_Transient | CLASS_NotPlaceable | CLASS_EditInlineNew | CLASS_MinimalAPI | "
				"CLASS_DefaultToInstanced);",
				nullptr},
		};
		for (const FCase& Case : Cases)
		{
			const std::string Header =
				std::string("UCLASS(") + Case.Specifiers + ")\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n};\n";
			const std::string Source = Output(Generate({Snippet(Header)}), "Snippet.gen.cpp");
			const std::vector<std::string> Flags = LinesContaining(Source, "Builder.ClassFlags");
			const std::vector<std::string> Config = LinesContaining(Source, "Builder.ConfigName");
			// An absent line is compared as an empty vector, which also catches a call that is
			// emitted twice or without need.
			EXPECT_EQ(Flags, Case.FlagsLine ? std::vector<std::string>{Case.FlagsLine} : std::vector<std::string>{})
				<< Case.Specifiers;
			EXPECT_EQ(Config, Case.ConfigLine ? std::vector<std::string>{Case.ConfigLine} : std::vector<std::string>{})
				<< Case.Specifiers;
		}
	}

	TEST(Classes, FunctionFlagsFollowSpecifiersVirtualityAndAccess)
	{
		const std::string Source = Output(Generate({Fixture("AIBase.h")}), "AIBase.gen.cpp");
		// Events are registered through their _Implementation member but keep the plain name in
		// TEXT. FUNC_Final is expected on functions that are neither events nor virtual, so
		// TakeDamage and Move go without it. The list in braces holds parameter names only, and
		// stays as {} when there are none.
		const std::vector<std::string> Expected = {
			"\tBuilder.ClassFlags(CLASS_Abstract);",
			"\tBuilder.Function<&ThisClass::PlayAnim_Implementation>(TEXT(\"PlayAnim\"), FUNC_Native | FUNC_Event | "
			"FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent, {TEXT(\"bIsHitAnim\")});",
			"\tBuilder.Function<&ThisClass::GetMask_Implementation>(TEXT(\"GetMask\"), FUNC_Native | FUNC_Event | FUNC_Public | "
			"FUNC_BlueprintEvent, {});",
			"\tBuilder.Function<&ThisClass::PickTarget_Implementation>(TEXT(\"PickTarget\"), FUNC_Native | FUNC_Event | "
			"FUNC_Public | FUNC_BlueprintEvent, {TEXT(\"From\"), TEXT(\"Range\")});",
			"\tBuilder.Function<&ThisClass::GetHealth>(TEXT(\"GetHealth\"), FUNC_Final | FUNC_Native | FUNC_Public | "
			"FUNC_BlueprintCallable | FUNC_BlueprintPure, {});",
			"\tBuilder.Function<&ThisClass::TakeDamage>(TEXT(\"TakeDamage\"), FUNC_Native | FUNC_Public, "
			"{TEXT(\"DamageAmount\"), TEXT(\"DamageEvent\"), TEXT(\"EventInstigator\"), TEXT(\"DamageCauser\")});",
			"\tBuilder.Function<&ThisClass::SpawnEnemies>(TEXT(\"SpawnEnemies\"), FUNC_Final | FUNC_Native | FUNC_Public | "
			"FUNC_BlueprintCallable, {TEXT(\"EnemyClass\"), TEXT(\"Counts\"), TEXT(\"Amount\")});",
			"\tBuilder.Function<&ThisClass::Move>(TEXT(\"Move\"), FUNC_Native | FUNC_Public | FUNC_BlueprintCallable, "
			"{TEXT(\"InputActionValue\")});",
			"\tBuilder.Function<&ThisClass::OnHit>(TEXT(\"OnHit\"), FUNC_Final | FUNC_Native | FUNC_Protected, {});",
			"\tBuilder.Function<&ThisClass::Secret>(TEXT(\"Secret\"), FUNC_Final | FUNC_Native | FUNC_Private | "
			"FUNC_BlueprintCallable, {});",
		};
		EXPECT_EQ(RegistrationLines(Source, "AAIBase"), Expected);
	}

	TEST(Classes, ParametersAreCopiedWithoutDefaults)
	{
		const HeaderTool::FHeader Header = HeaderTool::ParseHeader("/Fixtures/AIBase.h", ReadFixture("AIBase.h"));
		std::vector<std::vector<std::string>> Parameters;
		// A missing class makes at(0) throw, which the test framework reports as a failure.
		for (const HeaderTool::FFunction* Function : Header.Classes.at(0).Functions())
		{
			std::vector<std::string> Texts;
			for (const HeaderTool::FParameter& Parameter : Function->Parameters)
			{
				Texts.push_back(Parameter.Text);
			}
			Parameters.push_back(Texts);
		}
		// One entry per function in the order of the registration test above, with an empty list
		// for a function without parameters. The comma inside TMap<FName, int32> must not split a
		// parameter, so SpawnEnemies has three entries and not four.
		const std::vector<std::vector<std::string>> Expected = {
			{"bool bIsHitAnim"},
			{},
			{"const FVector& From", "float Range"},
			{},
			{"float DamageAmount", "struct FDamageEvent const& DamageEvent", "class AController* EventInstigator",
				"AActor* DamageCauser"},
			{"TSubclassOf<AAIBase> EnemyClass", "const TMap<FName, int32>& Counts", "int32 Amount"},
			{"const FInputActionValue& InputActionValue"},
			{},
			{},
		};
		EXPECT_EQ(Parameters, Expected);
	}

	TEST(Classes, NativeEventsGetDispatchingBodies)
	{
		const std::vector<HeaderTool::FOutputFile> Outputs = Generate({Fixture("AIBase.h")});
		const std::string Source = Output(Outputs, "AIBase.gen.cpp");
		// Most blocks start with a line break inside the raw string, which pins the definition to
		// the start of a line. GetMask and PickTarget return the result of the dispatch while
		// PlayAnim, being void, only makes the call.
		const char* Expected[] = {
			R"EXPECTED(static const FName NAME_AAIBase_PlayAnim(TEXT("PlayAnim"));
static const FName NAME_AAIBase_GetMask(TEXT("GetMask"));
static const FName NAME_AAIBase_PickTarget(TEXT("PickTarget"));
)EXPECTED",
			R"EXPECTED(
void AAIBase::PlayAnim(bool bIsHitAnim)
{
	DispatchClassEvent(this, NAME_AAIBase_PlayAnim, &AAIBase::PlayAnim_Implementation, bIsHitAnim);
}
)EXPECTED",
			R"EXPECTED(
EMaskType AAIBase::GetMask() const
{
	return DispatchClassEvent(this, NAME_AAIBase_GetMask, &AAIBase::GetMask_Implementation);
}
)EXPECTED",
			R"EXPECTED(
FVector AAIBase::PickTarget(const FVector& From, float Range)
{
	return DispatchClassEvent(this, NAME_AAIBase_PickTarget, &AAIBase::PickTarget_Implementation, From, Range);
}
)EXPECTED",
			R"EXPECTED(
UClass* AAIBase::StaticClass()
{
	static UClass* Class = ConstructReflectedClass<AAIBase>(Z_Construct_UPackage__Script_Pellmar(), TEXT("AIBase"));
	return Class;
}
)EXPECTED",
			R"EXPECTED(
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID__Fixtures_AIBase_h(TEXT("/Script/Pellmar"), &AAIBase::StaticClass, {});
)EXPECTED",
		};
		// Each block is looked for on its own, so their order in the file is left open.
		for (const char* Block : Expected)
		{
			EXPECT_TRUE(Contains(Source, Block));
		}
		// Only events get a generated body; everything else is defined by the game code.
		EXPECT_EQ(LinesContaining(Source, "DispatchClassEvent").size(), 3u);
		// This is a plain class, so its events must not bring any Execute_ text into the generated
		// header.
		EXPECT_EQ(Output(Outputs, "AIBase.generated.h").find("Execute_"), std::string::npos);
	}
}
