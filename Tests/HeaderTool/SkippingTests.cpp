/*
 * Checks that the header parser steps over C++ it has no interest in and still finds the annotated
 * types and members around it. Source text goes straight into ParseHeader, and the tests inspect
 * the resulting classes, enums and members. What matters is that braces, access labels and macro
 * names inside skipped code do not leak out, and that line numbers stay right across it. The
 * parameterized suite puts one awkward fragment at a time into the same small class.
 */
#include "HeaderParser.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace HeaderToolTest;

namespace
{
	TEST(Skipping, UnannotatedCodeAroundAClassIsIgnored)
	{
		const std::string Source = ReadFixture("Skipping.h");
		const HeaderTool::FHeader Header = HeaderTool::ParseHeader("/Fixtures/Skipping.h", Source);
		EXPECT_TRUE(Header.Enums.empty());
		EXPECT_TRUE(Header.Delegates.empty());
		// Fatal, because the next line indexes the list; an empty one would be read out of range.
		ASSERT_EQ(Header.Classes.size(), 1u);
		const HeaderTool::FClass& Class = Header.Classes[0];
		EXPECT_EQ(Class.Name, "ASkipping");
		// The trailing comment is part of the marker, so the lookup cannot stop at another
		// GENERATED_BODY() in the fixture.
		EXPECT_EQ(Class.GeneratedBodyLine, LineOf(Source, "GENERATED_BODY() // <- the real one"));
		ASSERT_EQ(Class.Members.size(), 1u);
		// std::get throws if the member is not a property, which fails the test just as a wrong
		// name would.
		const auto& Property = std::get<HeaderTool::FProperty>(Class.Members[0]);
		EXPECT_EQ(Property.Name, "AfterNoise");
		// The nested struct's 'private:' belongs to the nested struct.
		EXPECT_EQ(Property.Access, HeaderTool::EAccess::Public);
	}

	struct FFragment
	{
		const char* Name;
		const char* Code;
	};

	void PrintTo(const FFragment& Fragment, std::ostream* Stream)
	{
		*Stream << Fragment.Name;
	}

	class SkippingInsideClass : public testing::TestWithParam<FFragment>
	{
	};

	// Each fragment sits between 'public:' and a marker property, which must still be found, public.
	TEST_P(SkippingInsideClass, LeavesTheMembersAfterItIntact)
	{
		// The line break after the fragment is needed: Comments ends in a // comment and
		// Conditional in #endif, and either would otherwise swallow the marker. Because a class is
		// private by default, Public also proves that the label before the fragment is still in
		// force.
		const std::string Source = std::string("UCLASS()\nclass AThing : public AActor\n{\n\tGENERATED_BODY()\npublic:\n")
			+ GetParam().Code + "\n\tUPROPERTY()\n\tint32 Marker;\n};\n";
		const HeaderTool::FHeader Header = HeaderTool::ParseHeader("/Fixtures/Thing.h", Source);
		ASSERT_EQ(Header.Classes.size(), 1u);
		// Exactly one member: the UPROPERTY() or UFUNCTION() text inside the Comments and
		// LocalDefine fragments must not be counted as a declaration.
		ASSERT_EQ(Header.Classes[0].Members.size(), 1u) << GetParam().Code;
		const auto& Property = std::get<HeaderTool::FProperty>(Header.Classes[0].Members[0]);
		EXPECT_EQ(Property.Name, "Marker");
		EXPECT_EQ(Property.Access, HeaderTool::EAccess::Public) << GetParam().Code;
	}

	// The literals hold what would upset a plain brace count. RawString contains a quote that
	// would end an ordinary string, and CharLiterals has an opening brace without a partner as
	// well as an escaped quote. The nested types bring a private label or members of their own,
	// and in MemberTemplate the >> closes two template lists at once.
	INSTANTIATE_TEST_SUITE_P(Skipping, SkippingInsideClass, testing::Values(
		FFragment{"NestedBraces", "void Inline() { if (true) { for (;;) { break; } } }"},
		FFragment{"StringWithLabel", "const char* Text() const { return \"} private: {\"; }"},
		FFragment{"CharLiterals", "char Open() const { return '{'; } char Quote() const { return '\\''; }"},
		FFragment{"RawString", "const char* Raw() const { return R\"(} \" private:)\"; }"},
		FFragment{"Comments", "/* } private: UPROPERTY() */ // { UFUNCTION()"},
		FFragment{"NestedStructLabel", "struct FNested { private: int32 Hidden; };"},
		FFragment{"NestedClassWithBase", "class FNestedClass : public FBase { int32 Hidden; };"},
		FFragment{"NestedEnum", "enum class EInner : uint8 { A, B };"},
		FFragment{"MemberTemplate", "template <typename T, typename U = TMap<int32, T>> T Get(U Value) const { return T{}; }"},
		FFragment{"ConstructorInitializers", "AThing() : Value{1}, Other(2) {}\n\tint32 Value; int32 Other;"},
		FFragment{"Operator", "bool operator<(const AThing& Other) const;"},
		FFragment{"FriendUsingStaticAssert", "friend class UFriend; using Super::Super; static_assert(sizeof(int) == 4, \"{\");"},
		FFragment{"Conditional", "#if WITH_EDITOR\n\tvirtual void PostEdit() override;\n#endif"},
		FFragment{"LocalDefine", "#define LOCAL_MACRO(X) { UPROPERTY() X }"},
		FFragment{"DefaultedDestructor", "virtual ~AThing() = default;"},
		FFragment{"NativeDelegates", "DECLARE_DELEGATE(FNativeInside); DECLARE_MULTICAST_DELEGATE_OneParam(FNativeTwo, int32);"},
		FFragment{"ArrayInitializer", "int32 Values[3] = {1, 2, 3};"}),
		[](const testing::TestParamInfo<FFragment>& Info) { return std::string(Info.param.Name); });

	TEST(Skipping, GeneratedBodyLinesCountCommentsBlankLinesAndSplices)
	{
		const std::string Source =
			"// one\n"
			"\n"
			"/* three\n"
			"   four { */\n"
			"#define FIVE \\\n"
			"  six\n"
			"UCLASS()\n"
			"class AThing : \\\n"
			"\tpublic AActor\n"
			"{\n"
			"\n"
			"\t// GENERATED_BODY()\n"
			"\tGENERATED_BODY()\n"
			"};\n";
		const HeaderTool::FHeader Header = HeaderTool::ParseHeader("/Fixtures/Thing.h", Source);
		ASSERT_EQ(Header.Classes.size(), 1u);
		// The class is placed at its UCLASS() line. Counted in physical lines, the block comment
		// takes 3 and 4 and the spliced #define 5 and 6, which puts UCLASS() on 7.
		EXPECT_EQ(Header.Classes[0].Line, 7);
		// The splice after the colon adds a line, so the brace is on 10. The commented-out
		// GENERATED_BODY() on 12 must be passed over for the one on 13.
		EXPECT_EQ(Header.Classes[0].GeneratedBodyLine, 13);
	}

	TEST(Skipping, NamespacesAndUnannotatedTypesAtFileScope)
	{
		const std::string Source =
			"namespace Outer { namespace Inner { struct FHelp { int A; }; } }\n"
			"enum class ELoose : uint8 { X };\n"
			"class IForward;\n"
			"template <typename T> class TBox { T Value; public: T Get() const { return Value; } };\n"
			"extern \"C\" { int CFunction(void); }\n"
			"UENUM()\n"
			"enum class EKept : uint8 { Y };\n";
		const HeaderTool::FHeader Header = HeaderTool::ParseHeader("/Fixtures/Thing.h", Source);
		// The annotated enum comes last on purpose: a brace miscounted in the namespaces, the
		// template or the extern "C" block would hide it.
		ASSERT_EQ(Header.Enums.size(), 1u);
		EXPECT_EQ(Header.Enums[0].Name, "EKept");
		EXPECT_TRUE(Header.Classes.empty());
	}
}
