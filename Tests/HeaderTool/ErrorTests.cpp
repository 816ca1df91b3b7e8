/*
 * Checks that malformed or unsupported headers stop the tool with the right file, line and reason.
 * The cases form a table built by ErrorCases; small helpers wrap a fragment of source in a valid
 * class or interface, so that the fragment is the only thing wrong and its line can be counted.
 * One parameterized test passes the headers of a case to Generate and inspects the
 * FHeaderToolError it must throw. Expected lines depend on the exact number of line breaks in the
 * helpers, so changing a helper shifts the numbers of the cases that use it.
 */
#include "Diagnostics.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace HeaderToolTest;

namespace
{
	// One row of the table: the input headers and the error they must cause. Name becomes part of
	// the test name, so it has to be unique and may hold only letters, digits and underscores.
	struct FErrorCase
	{
		const char* Name;
		std::vector<HeaderTool::FSourceHeader> Headers;
		// Header the error must name (the only one, unless a case has several).
		std::string File;
		// Counted from 1 within File, not across all headers of the case.
		int Line;
		// Only a part of the reason, so wording around it can change without breaking the case.
		const char* Fragment;
	};

	// Builds a case with a single header. The expected file is spelled out as FixtureRoot plus
	// Snippet.h and must stay equal to the path that Snippet gives its header, or the file check
	// fails for these cases.
	FErrorCase One(const char* Name, const std::string& Source, int Line, const char* Fragment)
	{
		return {Name, {Snippet(Source)}, FixtureRoot + "Snippet.h", Line, Fragment};
	}

	// Members start on line 6.
	std::string InClass(const std::string& Members)
	{
		return "UCLASS()\nclass AThing : public AActor\n{\n\tGENERATED_BODY()\npublic:\n" + Members + "\n};\n";
	}

	const std::string InterfaceUSide = "UINTERFACE()\nclass UThing : public UInterface\n{\n\tGENERATED_BODY()\n};\n";

	// Members of the I side start on line 10.
	std::string InInterface(const std::string& Members)
	{
		return InterfaceUSide + "class IThing\n{\n\tGENERATED_BODY()\npublic:\n" + Members + "\n};\n";
	}

	const std::string ClassBody = "\n{\n\tGENERATED_BODY()\n};\n";

	std::vector<FErrorCase> ErrorCases()
	{
		return {
			// Specifiers
			One("UnknownClassSpecifier", "UCLASS(Blueprintable, Const)\nclass AThing : public AActor" + ClassBody, 1,
				"unknown class specifier 'Const'"),
			One("UnknownSpecifierOnLaterLine", "UCLASS(Blueprintable,\n\tPlaceable)\nclass AThing : public AActor" + ClassBody,
				2, "unknown class specifier 'Placeable'"),
			One("UnknownInterfaceSpecifier", "UINTERFACE(Abstract)\nclass UThing : public UInterface" + ClassBody, 1,
				"unknown interface specifier 'Abstract'"),
			One("UnknownPropertySpecifier", InClass("\tUPROPERTY(EditAnywhere, SaveGame)\n\tint32 A;"), 6,
				"unknown property specifier 'SaveGame'"),
			One("UnknownFunctionSpecifier", InClass("\tUFUNCTION(BlueprintAuthorityOnly)\n\tvoid F();"), 6,
				"unknown function specifier 'BlueprintAuthorityOnly'"),
			One("ImplementableEvent", InClass("\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid F();"), 6,
				"'BlueprintImplementableEvent' is not supported"),
			One("ExecFunction", InClass("\tUFUNCTION(Exec)\n\tvoid F();"), 6, "'Exec' is not supported"),
			One("ServerFunction", InClass("\tUFUNCTION(Server, Reliable)\n\tvoid F();"), 6, "'Server' is not supported"),
			One("ClientFunction", InClass("\tUFUNCTION(Client)\n\tvoid F();"), 6, "'Client' is not supported"),
			One("MulticastFunction", InClass("\tUFUNCTION(NetMulticast)\n\tvoid F();"), 6, "'NetMulticast' is not supported"),
			One("ReliableFunction", InClass("\tUFUNCTION(Reliable)\n\tvoid F();"), 6, "'Reliable' is not supported"),
			One("UnknownEnumSpecifier", "UENUM(Flags)\nenum class EThing : uint8 { A };\n", 1, "unknown enum specifier 'Flags'"),
			One("MetaWithoutParentheses", InClass("\tUPROPERTY(meta=ExposeOnSpawn)\n\tint32 A;"), 6, "meta=(...)"),
			One("FlagWithValue", "UCLASS(Abstract=true)\nclass AThing : public AActor" + ClassBody, 1,
				"'Abstract' takes no value"),
			One("ConfigWithoutName", "UCLASS(Config)\nclass AThing : public AActor" + ClassBody, 1,
				"Config needs a config name"),
			One("ConflictingEditSpecifiers", InClass("\tUPROPERTY(EditAnywhere, VisibleAnywhere)\n\tint32 A;"), 6,
				"'VisibleAnywhere' cannot be combined with 'EditAnywhere'"),
			One("ConflictingBlueprintSpecifiers", InClass("\tUPROPERTY(BlueprintReadOnly,\n\tBlueprintReadWrite)\n\tint32 A;"),
				7, "'BlueprintReadWrite' cannot be combined with 'BlueprintReadOnly'"),
			One("ExposeOnSpawnNotBoolean", InClass("\tUPROPERTY(meta=(ExposeOnSpawn=maybe))\n\tint32 A;"), 6,
				"ExposeOnSpawn must be true or false"),
			One("TrailingComma", "UCLASS(Abstract,)\nclass AThing : public AActor" + ClassBody, 1,
				"expected a specifier after ','"),
			One("MissingSpecifierList", "UCLASS\nclass AThing : public AActor" + ClassBody, 2, "expected '(' after UCLASS"),

			// Properties
			One("Bitfield", InClass("\tUPROPERTY()\n\tuint8 bFlag : 1;"), 7, "bitfields"),
			One("TwoVariables", InClass("\tUPROPERTY()\n\tint32 A, B;"), 7, "single variable"),
			One("TwoInitializedVariables", InClass("\tUPROPERTY()\n\tint32 A = 1, B = 2;"), 7, "single variable"),
			One("BraceInitializedThenAnother", InClass("\tUPROPERTY()\n\tint32 A{1}, B;"), 7, "single variable"),
			One("PropertyOnFunction", InClass("\tUPROPERTY()\n\tint32 GetValue() const { return 1; }"), 7, "not a function"),
			One("StaticProperty", InClass("\tUPROPERTY()\n\tstatic int32 Count;"), 7, "static variables"),
			One("CArrayProperty", InClass("\tUPROPERTY()\n\tint32 Values[4];"), 7, "C arrays"),
			One("PropertyWithoutName", InClass("\tUPROPERTY()\n\tint32;"), 6, "'Type Name;'"),
			One("PropertyWithoutSemicolon", InClass("\tUPROPERTY()\n\tint32 Last"), 6, "ending in ';'"),
			One("MacroAfterProperty", InClass("\tUPROPERTY() UMETA(Hidden)\n\tint32 A;"), 6, "found UMETA"),

			// Functions
			One("FunctionOnVariable", InClass("\tUFUNCTION()\n\tint32 Value;"), 6, "must be followed by a function declaration"),
			One("FunctionOperator", InClass("\tUFUNCTION()\n\tbool operator==(const AThing& Other) const;"), 7,
				"plain function declaration"),
			One("FunctionConstructor", InClass("\tUFUNCTION()\n\tAThing();"), 7, "must declare a return type"),
			One("StaticFunction", InClass("\tUFUNCTION(BlueprintCallable)\n\tstatic void Spawn();"), 7,
				"static functions are not supported"),
			One("StaticNativeEvent", InClass("\tUFUNCTION(BlueprintNativeEvent)\n\tstatic void Spawn();"), 7,
				"static functions are not supported"),
			One("UnnamedParameter", InClass("\tUFUNCTION()\n\tvoid F(int32);"), 7, "needs a type and a name"),
			One("EmptyParameter", InClass("\tUFUNCTION()\n\tvoid F(int32 A, );"), 7, "needs a type and a name"),
			One("TrailingNoexcept", InClass("\tUFUNCTION()\n\tvoid F() noexcept;"), 7, "unexpected 'noexcept'"),
			One("PureVirtual", InClass("\tUFUNCTION()\n\tvirtual void F() = 0;"), 7, "unexpected '='"),
			One("TemplateFunction", InClass("\tUFUNCTION()\n\ttemplate <typename T> void F();"), 7, "template functions"),
			One("NativeEventWithBody", InClass("\tUFUNCTION(BlueprintNativeEvent)\n\tvoid F() {}"), 6, "must not have a body"),
			One("Overload", InClass("\tUFUNCTION()\n\tvoid F();\n\tUFUNCTION()\n\tvoid F(int32 A);"), 8, "declared twice"),
			One("ParameterMacro", InClass("\tUFUNCTION()\n\tvoid F(UPARAM(ref) int32& A);"), 7, "UPARAM is not supported"),
			One("FunctionWithoutSemicolon", InClass("\tUFUNCTION()\n\tvoid F()"), 6, "ending in ';'"),

			// Classes
			One("UclassOnStruct", "UCLASS()\nstruct FThing : public FBase" + ClassBody, 2,
				"must be followed by a class definition"),
			One("ClassWithoutBase", "UCLASS()\nclass AThing" + ClassBody, 3, "must be defined with a base class"),
			One("ForwardDeclaredUclass", "UCLASS()\nclass AThing;\n", 2, "must be defined with a base class"),
			One("NonPublicBase", "UCLASS()\nclass AThing : AActor" + ClassBody, 2, "must be 'public'"),
			One("ProtectedSecondBase", "UCLASS()\nclass AThing : public AActor, protected IThing" + ClassBody, 2,
				"must be 'public'"),
			One("TemplateSuperClass", "UCLASS()\nclass AThing : public TBase<AThing, int32>" + ClassBody, 2,
				"cannot be a template"),
			One("ClassNamePrefix", "UCLASS()\nclass Thing : public AActor" + ClassBody, 2, "must start with A or U"),
			One("MissingGeneratedBody", "UCLASS()\nclass AThing : public AActor\n{\n\tint32 A;\n};\n", 1,
				"has no GENERATED_BODY()"),
			One("GeneratedBodyTwice", InClass("\tGENERATED_BODY()"), 6, "appears twice"),
			One("MissingSemicolonAfterClass", "UCLASS()\nclass AThing : public AActor\n{\n\tGENERATED_BODY()\n}\nint X;\n",
				6, "expected ';' after the body"),
			One("LegacyBodyMacro", "UCLASS()\nclass AThing : public AActor\n{\n\tGENERATED_UCLASS_BODY()\n};\n", 4,
				"GENERATED_UCLASS_BODY is not allowed"),
			One("Ustruct", "USTRUCT(BlueprintType)\nstruct FThing\n{\n\tGENERATED_BODY()\n};\n", 1,
				"USTRUCT is not supported"),
			One("TwoClassesInOneHeader",
				"UCLASS()\nclass AThing : public AActor" + ClassBody + "UCLASS()\nclass AOther : public AActor" + ClassBody,
				6, "one reflected class per header"),
			One("ClassAndInterfaceInOneHeader", "UCLASS()\nclass AThing : public AActor" + ClassBody + InterfaceUSide, 6,
				"one reflected class per header"),
			One("DelegateInsideClass", InClass("\tDECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInner);"), 6,
				"is not allowed inside a class body"),
			One("ClassInNamespace", "namespace Game\n{\nUCLASS()\nclass AThing : public AActor" + ClassBody + "}\n", 3,
				"only allowed at file scope"),
			One("PropertyInUnannotatedClass", "class FPlain\n{\n\tUPROPERTY()\n\tint32 A;\n};\n", 3,
				"only allowed directly inside a UCLASS"),
			One("PropertyAtFileScope", "UPROPERTY()\nint32 Global;\n", 1, "only allowed directly inside a UCLASS"),

			// Interfaces
			One("InterfaceWithoutNativeSide", InterfaceUSide, 1, "needs its native class IThing"),
			One("NativeSideWithBase", InterfaceUSide + "class IThing : public IOther" + ClassBody, 6,
				"must not have base classes"),
			One("InterfaceFunctionNotAnEvent", InInterface("\tUFUNCTION(BlueprintCallable)\n\tvoid F();"), 10,
				"interface functions must be BlueprintNativeEvent"),
			One("InterfaceProperty", InInterface("\tUPROPERTY()\n\tint32 A;"), 10, "interfaces cannot declare UPROPERTYs"),
			One("FunctionOnTheUSide",
				"UINTERFACE()\nclass UThing : public UInterface\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid F();\n};\n", 5,
				"belong in IThing"),
			One("InterfaceWithOtherBase", "UINTERFACE()\nclass UThing : public UObject" + ClassBody, 2,
				"must derive from UInterface alone"),
			One("InterfaceParameterNamedO", InInterface("\tUFUNCTION(BlueprintNativeEvent)\n\tvoid F(int32 O);"), 10,
				"parameter name 'O'"),

			// Enums
			One("UnscopedEnum", "UENUM()\nenum EOld { A };\n", 2, "UENUM must be followed by 'enum class"),
			One("EnumOtherUnderlyingType", "UENUM()\nenum class EThing : int32 { A };\n", 2, "'enum class EName : uint8"),
			One("EnumWithoutUnderlyingType", "UENUM()\nenum class EThing { A };\n", 2, "'enum class EName : uint8"),
			One("ForwardDeclaredEnum", "UENUM()\nenum class EThing : uint8;\n", 2, "'enum class EName : uint8"),
			One("EnumMissingComma", "UENUM()\nenum class EThing : uint8\n{\n\tA\n\tB\n};\n", 5, "expected ',' or '}'"),

			// Delegates
			One("DynamicSinglecastDelegate", "DECLARE_DYNAMIC_DELEGATE(FOnThing);\n", 1,
				"DECLARE_DYNAMIC_DELEGATE is not supported"),
			One("FiveParamDelegate",
				"DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FOnThing, int32, A, int32, B, int32, C, int32, D, int32, E);\n", 1,
				"is not supported"),
			One("DelegateArgumentCount", "\nDECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnThing, int32);\n", 2,
				"expects 3 arguments, got 2"),
			One("DelegateTypeWithComma", "DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnThing, TMap<int32, FString>, Map);\n",
				1, "expects 3 arguments, got 4"),
			One("DelegateName", "DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnThing);\n", 1, "starting with F"),

			// Lexing and nesting
			One("UnterminatedComment", "UCLASS()\n/* never\nclosed\n", 2, "unterminated comment"),
			One("UnterminatedString", "UCLASS()\nconst char* Text = \"open;\n", 2, "unterminated string literal"),
			One("UnclosedBrace", "UCLASS()\nclass AThing : public AActor\n{\n\tGENERATED_BODY()\n\tvoid F() {\n};\n", 3,
				"unbalanced '{'"),
			One("StrayClosingBrace", "int A;\n}\n", 2, "unbalanced '}'"),
			One("MismatchedBracket", "void F(int A];\n", 1, "unbalanced ']'"),

			// Several headers
			{"DuplicateBaseName",
				{{"/Fixtures/A/Thing.h", "UENUM()\nenum class EOne : uint8 { A };\n"},
					{"/Fixtures/B/Thing.h", "UENUM()\nenum class ETwo : uint8 { B };\n"}},
				"/Fixtures/B/Thing.h", 1, "base name 'Thing'"},
			{"DuplicateBaseNameDifferentExtension",
				{{"/Fixtures/Thing.h", "UENUM()\nenum class EOne : uint8 { A };\n"},
					{"/Fixtures/Thing.inl.h", "UENUM()\nenum class ETwo : uint8 { B };\n"}},
				"/Fixtures/Thing.inl.h", 1, "base name 'Thing'"},
			{"TypeDeclaredInTwoHeaders",
				{{"/Fixtures/One.h", "UENUM()\nenum class EShared : uint8 { A };\n"},
					{"/Fixtures/Two.h", "\nUENUM()\nenum class EShared : uint8 { B };\n"}},
				"/Fixtures/Two.h", 2, "'EShared' is already declared at /Fixtures/One.h:1"},
			{"InterfaceAsSuperClass",
				{{"/Fixtures/Impl.h", "UCLASS()\nclass AThing : public IThing, public AActor" + ClassBody},
					{"/Fixtures/Iface.h", InInterface("")}},
				"/Fixtures/Impl.h", 1, "must be its super class"},
		};
	}

	// The test framework finds this overload through the namespace of FErrorCase, so it must stay
	// beside the type. Without it a failing case would be printed as raw bytes instead of its
	// name.
	void PrintTo(const FErrorCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// Adds nothing of its own; it ties the parameter type to the suite name that TEST_P and the
	// instantiation below share.
	class HeaderErrors : public testing::TestWithParam<FErrorCase>
	{
	};

	TEST_P(HeaderErrors, StopWithFileLineAndReason)
	{
		const FErrorCase& Case = GetParam();
		try
		{
			// Must throw. An exception of another type is not caught here and is reported by the
			// framework as a failure, so a crash in the standard library does not pass for a
			// proper error.
			Generate(Case.Headers);
			// Reached only when Generate accepts the headers, and names the fragment that should
			// have been reported.
			FAIL() << "no error; expected: " << Case.Fragment;
		}
		catch (const HeaderTool::FHeaderToolError& Error)
		{
			// The checks are not fatal, so one run shows whether file, line and reason are wrong
			// together. Each prints the whole formatted error for comparison.
			EXPECT_EQ(Error.GetFile(), Case.File) << Error.Format();
			EXPECT_EQ(Error.GetLine(), Case.Line) << Error.Format();
			EXPECT_NE(Error.GetReason().find(Case.Fragment), std::string::npos) << Error.Format();
			// Pins the layout file:line: error: reason, for instance /Fixtures/Two.h:2: error:
			// followed by the reason. The reason is taken from the error itself, as its content
			// has been checked above.
			EXPECT_EQ(Error.Format(), Case.File + ":" + std::to_string(Case.Line) + ": error: " + Error.GetReason());
		}
	}

	// ValuesIn copies the cases, so the temporary vector may go away. The lambda replaces the
	// default numbering with names, giving
	// HeaderTool/HeaderErrors.StopWithFileLineAndReason/Bitfield, so a single case can be picked
	// with a filter and keeps its name when rows are added.
	INSTANTIATE_TEST_SUITE_P(HeaderTool, HeaderErrors, testing::ValuesIn(ErrorCases()),
		[](const testing::TestParamInfo<FErrorCase>& Info) { return std::string(Info.param.Name); });
}
