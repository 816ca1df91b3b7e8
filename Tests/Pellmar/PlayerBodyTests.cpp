/*
 * Pins down the player pawn from two sides: what reflection offers to content, compared with
 * tables, and how a live pawn behaves in a world. The test world supplies the pawn with a
 * controller, a manager and a listener; tests press inputs, wire the manager, send a beat or call
 * the pawn directly, and then read its public members. Content that must be set before play goes
 * in through a callback given to the test world's constructor. Two tests build their own level
 * instead, to decide themselves when the pawn is spawned and when play begins.
 */
#include "Fixtures/PlayerTestListener.h"
#include "Fixtures/PlayerTestWorld.h"

#include "EngineTestHelpers.h"
#include "ReflectedInterfaceChecks.h"

#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "EnhancedInputComponent.h"
#include "Engine/World.h"
#include "Framework/CustomPlayerController_InGame.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"
#include "InputAction.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
// Pointers to components also carry the instanced and export flags. Pointers to other objects,
// such as MoveAction, have Editable alone.
constexpr EPropertyFlags Component = Editable | CPF_InstancedReference | CPF_ExportObject;

// Every member content sees, in declaration order.
const FExpectedProperty PropertyCases[] = {
	{"CustomRootSceneComponent", "USceneComponent*", Component},
	{"CapsuleComponent", "UCapsuleComponent*", Component},
	{"SkeletalMeshComponent", "USkeletalMeshComponent*", Component},
	{"MaskHeadMeshComponent", "USkeletalMeshComponent*", Component},
	{"MaskBodyMeshComponent", "USkeletalMeshComponent*", Component},
	{"MoveAction", "UInputAction*", Editable},
	{"MaskAction", "UInputAction*", Editable},
	{"CurrentMask", "EMaskType", Editable},
	{"LastMask", "EMaskType", Editable},
	{"IndexPostion", "int32", Editable},
	{"Positions", "TArray<FVector>", Editable},
	{"bIsPositionOccupied", "TArray<bool>", Editable},
	{"SmoothStep", "float", Editable},
	{"CurrentBiome", "EBridgeType", Editable},
	{"bIsAlive", "bool", Editable},
	{"Live", "int32", Editable},
	{"bTimeMove", "bool", Editable},
	{"bTimeForAction", "bool", Editable},
	{"TimeMoveThreshold", "float", Editable},
	{"ThresholdPerfectTime", "float", Editable},
	{"bIsInvincible", "bool", Editable},
	{"InvincibilityDuration", "float", Editable},
	{"GameManagerRef", "AGameManager*", Editable},
	{"InvincibleMaterial", "TWeakObjectPtr<UMaterialInstanceConstant>", Editable},
	{"MaterialInstanceDynamic", "TWeakObjectPtr<UMaterialInstanceDynamic>", Editable},
	{"MaskMeshes", "TArray<USkeletalMesh*>", Editable},
	{"OnPlayerDamage", "FOnPlayerDamage", CPF_BlueprintAssignable},
	{"OnMaskChange", "FOnMaskChange", CPF_BlueprintAssignable},
	{"OnLiveChange", "FOnLiveChange", CPF_BlueprintAssignable},
	{"OnPerfectTime", "FOnPerfectTime", CPF_BlueprintAssignable},
	{"OnNiceTime", "FOnNiceTime", CPF_BlueprintAssignable},
	{"OnMissTime", "FOnMissTime", CPF_BlueprintAssignable},
	{"OnMoveOnly", "FOnMoveOnly", CPF_BlueprintAssignable},
	{"AnimAttackMontages", "TArray<UAnimMontage*>", Editable},
	{"AnimMoveMontages", "TArray<UAnimMontage*>", Editable},
	{"CurrentAnimAttackIndex", "int32", Editable},
	{"SoundMaskChange", "TArray<USoundBase*>", Editable},
	{"SoundMove", "TArray<USoundBase*>", Editable},
	{"SoundHit", "TArray<USoundBase*>", Editable},
	{"SoundDeath", "TArray<USoundBase*>", Editable},
	{"SoundHeal", "TArray<USoundBase*>", Editable},
	{"VolumeMultiplier", "float", Editable},
};

TEST(PlayerBodyReflectionTest, ContentSeesEveryMemberInOrderAsPublicAndEditableOrAssignable)
{
	const UClass* Class = APlayers::StaticClass();
	// Taken from the engine pawn.
	EXPECT_EQ(Class->GetConfigName(), FName("Game"));
	EXPECT_TRUE(Class->ImplementsInterface(UInterfaceInteractionPlayerEnemy::StaticClass()));
	// The three timer handles are members of the pawn too but have no row in the table; their
	// place is checked by address in a later test.
	ExpectOwnProperties(Class, PropertyCases, EPropertyAccess::Public);
}

struct FFunctionCase
{
	const TCHAR* Name;
	EFunctionFlags Flags;
};

TEST(PlayerBodyReflectionTest, FunctionsAreNativeAndPublicWithTheirScriptFlags)
{
	// Final marks a function that is not overridable. The getters below add Pure and Const, since
	// they only read the pawn.
	constexpr EFunctionFlags Callable = FUNC_Native | FUNC_Public | FUNC_Final | FUNC_BlueprintCallable;
	constexpr EFunctionFlags Getter = Callable | FUNC_BlueprintPure | FUNC_Const;
	const FFunctionCase Cases[] = {
		{"BingDynamicGameManager", Callable},
		{"GetCurrentMask", Getter},
		{"GetCurrentPosition", Getter},
		{"GetIndexPosition", Getter},
		{"HitTimeMove", Callable},
		{"Mask", Callable | FUNC_HasOutParms},
		{"Move", Callable | FUNC_HasOutParms},
		{"OnBiomeChangeHandler", Callable},
		{"PlayAnimMontages", Callable},
		{"PlaySound", FUNC_Native | FUNC_Public | FUNC_Final},
		{"ResetTimeForAction", Callable},
		{"ResetTimeMove", Callable},
		{"SetCurrentMask", Callable},
		{"StartInvincibility", Callable},
		{"StopAnimMontages", Callable},
		{"StopImmediatelyAnimMontages", Callable},
		{"StopInvincibility", Callable},
		// The engine's damage entry: overridable, so not final.
		{"TakeDamage", FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_HasOutParms},
		{"TryFire", Callable},
		{"UpdateMeshesMask", Callable},
		{"UpdatePosition", Callable},
	};
	const UClass* Class = APlayers::StaticClass();
	// With the lookup of each name below, the equal count rules out a function that has no row.
	EXPECT_EQ(Class->GetOwnFunctions().size(), std::size(Cases));
	for (const FFunctionCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const UFunction* Function = Class->FindOwnFunction(FName(Case.Name));
		ASSERT_NE(Function, nullptr);
		// Exact equality, so an extra flag fails as much as an absent one. Mask and Move have
		// FUNC_HasOutParms although they return nothing through their argument: reflection counts
		// a const reference as an out parameter.
		EXPECT_EQ(Function->FunctionFlags, Case.Flags);
	}
	// The interface's events are answered through the interface, not redeclared.
	EXPECT_EQ(Class->FindOwnFunction("OnHitFeedback"), nullptr);
	// FindOwnFunction looks at this class alone, while FindFunctionByName goes on to what the
	// class inherits or implements, which is where the event is found.
	EXPECT_NE(Class->FindFunctionByName("OnHitFeedback"), nullptr);
}

class PlayerBodyTest : public testing::Test
{
protected:
	FPlayerTestWorld TestWorld;
	// Must stay below TestWorld: members are initialised in declaration order, and this reference
	// is taken from the finished world. Each test gets a fixture of its own, so changes to the
	// pawn do not carry over.
	APlayers& Player = TestWorld.GetPlayer();
};

TEST_F(PlayerBodyTest, TheTimerHandlesLieBetweenTheMaskMeshesAndTheFirstDelegate)
{
	const UClass* Class = APlayers::StaticClass();
	const FProperty* Meshes = Class->FindPropertyByName("MaskMeshes");
	const FProperty* FirstDelegate = Class->FindPropertyByName("OnPlayerDamage");
	// The handles are not looked up as properties, so their offset is worked out as the distance
	// in bytes from the start of the pawn. That puts it on the same scale as GetOffset.
	const auto OffsetOf = [this](const FTimerHandle& Handle)
	{ return static_cast<int32>(reinterpret_cast<const char*>(&Handle) - reinterpret_cast<const char*>(&Player)); };
	// Offset plus size is the first byte after MaskMeshes. From there the chain of comparisons
	// fixes the order: move, invincibility, beat window, then the first delegate.
	EXPECT_GE(OffsetOf(Player.MoveTimerHandle), Meshes->GetOffset() + Meshes->GetSize());
	EXPECT_LT(OffsetOf(Player.MoveTimerHandle), OffsetOf(Player.InvincibilityTimerHandle));
	EXPECT_LT(OffsetOf(Player.InvincibilityTimerHandle), OffsetOf(Player.BeatWindowTimerHandle));
	EXPECT_LT(OffsetOf(Player.BeatWindowTimerHandle), FirstDelegate->GetOffset());
}

TEST_F(PlayerBodyTest, FiveComponentsInOrderUnderTheRoot)
{
	const TArray<UActorComponent*>& Components = Player.GetComponents();
	// At least five, because the loop indexes that far; components added after these are allowed.
	ASSERT_GE(Components.Num(), 5);
	const TCHAR* Names[] = {"CustomRootSceneComponent", "CapsuleComponent", "SkeletalMeshComponent",
		"MaskHeadMeshComponent", "MaskBodyMeshComponent"};
	for (int32 Index = 0; Index < 5; ++Index)
	{
		EXPECT_EQ(Components[Index]->GetFName(), FName(Names[Index]));
	}
	// The names alone would not reveal two members that had been swapped, so each pointer is
	// compared with its component as well.
	EXPECT_EQ(Components[0], Player.CustomRootSceneComponent);
	EXPECT_EQ(Components[1], Player.CapsuleComponent);
	EXPECT_EQ(Components[2], Player.SkeletalMeshComponent);
	EXPECT_EQ(Components[3], Player.MaskHeadMeshComponent);
	EXPECT_EQ(Components[4], Player.MaskBodyMeshComponent);

	EXPECT_EQ(Player.GetRootComponent(), Player.CustomRootSceneComponent);
	// The chain runs root, capsule, body, and both mask meshes hang from the body, so they follow
	// it and not the capsule directly.
	EXPECT_EQ(Player.CapsuleComponent->GetAttachParent(), Player.CustomRootSceneComponent);
	EXPECT_EQ(Player.SkeletalMeshComponent->GetAttachParent(), Player.CapsuleComponent);
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetAttachParent(), Player.SkeletalMeshComponent);
	EXPECT_EQ(Player.MaskBodyMeshComponent->GetAttachParent(), Player.SkeletalMeshComponent);
	EXPECT_FALSE(Player.PrimaryActorTick.bCanEverTick);
}

TEST_F(PlayerBodyTest, TheCapsuleBlocksWorldAndPawnsOnlyAndTheMasksNeverCollide)
{
	const UCapsuleComponent& Capsule = *Player.CapsuleComponent;
	EXPECT_EQ(Capsule.GetUnscaledCapsuleHalfHeight(), 88.f);
	EXPECT_EQ(Capsule.GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_EQ(Capsule.GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_EQ(Capsule.GetCollisionObjectType(), ECC_Pawn);
	// Goes through the whole channel range, so a response changed on an unrelated channel fails
	// too. ECC_Pawn must block, for example, and ECC_Camera must be ignored.
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		SCOPED_TRACE(Channel);
		const bool bBlocks = Channel == ECC_WorldStatic || Channel == ECC_WorldDynamic || Channel == ECC_Pawn;
		EXPECT_EQ(Capsule.GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)),
			bBlocks ? ECR_Block : ECR_Ignore);
		EXPECT_EQ(Player.MaskHeadMeshComponent->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)), ECR_Ignore);
		EXPECT_EQ(Player.MaskBodyMeshComponent->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)), ECR_Ignore);
	}
	// Disabled collision and ignored channels are separate settings. Both are checked, so turning
	// collision back on for a mask would still leave it with nothing to hit.
	EXPECT_EQ(Player.MaskHeadMeshComponent->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_EQ(Player.MaskBodyMeshComponent->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	// The body keeps the engine's defaults.
	EXPECT_EQ(Player.SkeletalMeshComponent->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	// Differs from the capsule, whose object type is ECC_Pawn: queries by object type see the two
	// components as different things.
	EXPECT_EQ(Player.SkeletalMeshComponent->GetCollisionObjectType(), ECC_WorldStatic);
}

TEST_F(PlayerBodyTest, DefaultsAndTheThreeLanes)
{
	// A new pawn, apart from the one in play.
	const APlayers& Fresh = *TestWorld.GetWorld().SpawnActor<APlayers>();
	// Both actions are assets and come from content, so a pawn without content has none.
	EXPECT_EQ(Fresh.MoveAction, nullptr);
	EXPECT_EQ(Fresh.MaskAction, nullptr);
	EXPECT_EQ(Fresh.CurrentMask, EMaskType::Red);
	EXPECT_EQ(Fresh.LastMask, EMaskType::Red);
	// Index 1 is the middle lane: Positions holds X = 100, 0 and -100 in that order, so
	// GetCurrentPosition at the end of this test gives the origin.
	EXPECT_EQ(Fresh.IndexPostion, 1);
	EXPECT_EQ(Fresh.Positions, (TArray<FVector>{FVector(100.0, 0.0, 0.0), FVector(0.0, 0.0, 0.0), FVector(-100.0, 0.0, 0.0)}));
	EXPECT_EQ(Fresh.bIsPositionOccupied, (TArray<bool>{false, false, false}));
	EXPECT_EQ(Fresh.SmoothStep, 50.0f);
	EXPECT_EQ(Fresh.CurrentBiome, EBridgeType::Normal);
	EXPECT_TRUE(Fresh.bIsAlive);
	EXPECT_EQ(Fresh.Live, 3);
	EXPECT_FALSE(Fresh.bTimeMove);
	EXPECT_FALSE(Fresh.bTimeForAction);
	// Exact comparison of floats works here because the member is expected to hold the very same
	// literal, with no arithmetic in between.
	EXPECT_EQ(Fresh.TimeMoveThreshold, 0.2f);
	EXPECT_EQ(Fresh.ThresholdPerfectTime, 0.16f);
	EXPECT_FALSE(Fresh.bIsInvincible);
	EXPECT_EQ(Fresh.InvincibilityDuration, 2.0f);
	EXPECT_EQ(Fresh.GameManagerRef, nullptr);
	EXPECT_FALSE(Fresh.InvincibleMaterial.IsValid());
	EXPECT_FALSE(Fresh.MaterialInstanceDynamic.IsValid());
	EXPECT_TRUE(Fresh.MaskMeshes.IsEmpty());
	// An invalid handle means that no timer has been started for it.
	EXPECT_FALSE(Fresh.MoveTimerHandle.IsValid());
	EXPECT_FALSE(Fresh.InvincibilityTimerHandle.IsValid());
	EXPECT_FALSE(Fresh.BeatWindowTimerHandle.IsValid());
	EXPECT_TRUE(Fresh.AnimAttackMontages.IsEmpty());
	EXPECT_TRUE(Fresh.AnimMoveMontages.IsEmpty());
	EXPECT_EQ(Fresh.CurrentAnimAttackIndex, 0);
	EXPECT_TRUE(Fresh.SoundMaskChange.IsEmpty());
	EXPECT_TRUE(Fresh.SoundMove.IsEmpty());
	EXPECT_TRUE(Fresh.SoundHit.IsEmpty());
	EXPECT_TRUE(Fresh.SoundDeath.IsEmpty());
	EXPECT_TRUE(Fresh.SoundHeal.IsEmpty());
	EXPECT_EQ(Fresh.VolumeMultiplier, 1.0f);
	EXPECT_EQ(Fresh.GetCurrentMask(), EMaskType::Red);
	EXPECT_EQ(Fresh.GetIndexPosition(), 1);
	EXPECT_EQ(Fresh.GetCurrentPosition(), FVector(0.0, 0.0, 0.0));
}

TEST_F(PlayerBodyTest, ConstructionAndPlayPutThePawnAtTheOriginFacingTheTraffic)
{
	// The fixture's level placed it elsewhere; play begins at the origin.
	EXPECT_EQ(Player.GetActorLocation(), FVector(0.0, 0.0, 0.0));
	// FRotator takes pitch, yaw and roll in that order, so this is a quarter turn about the
	// vertical axis.
	EXPECT_EQ(Player.GetActorRotation(), FRotator(0.0, -90.0, 0.0));

	// Placed after construction and before play, as a level instance would: play puts it back.
	UWorld* Level = UWorld::CreateWorld("PlayerBodyTestLevel");
	// Spawned before the level plays, so the two checks that follow see the work of construction
	// alone.
	APlayers* Placed = Level->SpawnActor<APlayers>();
	EXPECT_EQ(Placed->GetActorLocation(), FVector(0.0, 0.0, 0.0));
	EXPECT_EQ(Placed->GetActorRotation(), FRotator(0.0, -90.0, 0.0));
	// Any place and yaw other than the expected ones will do; without this move the checks after
	// BeginPlay would pass even if play did nothing.
	Placed->SetActorLocation(FVector(-100.0, 20.0, 5.0));
	Placed->SetActorRotation(FRotator(0.0, 45.0, 0.0));
	Level->BeginPlay();
	EXPECT_EQ(Placed->GetActorLocation(), FVector(0.0, 0.0, 0.0));
	EXPECT_EQ(Placed->GetActorRotation(), FRotator(0.0, -90.0, 0.0));
	// Lanes are laid at construction and not again.
	EXPECT_EQ(Placed->Positions.Num(), 3);
	// This level does not belong to the fixture, so the test has to take it down itself.
	Level->DestroyWorld();
}

TEST(PlayerMaterialTest, PlayMakesTheOverlayFromALiveInvincibleMaterial)
{
	// Filled in by the callback, which runs while the test world is being constructed; the
	// variable therefore has to be declared before the world.
	UMaterialInstanceConstant* Parent = nullptr;
	FPlayerTestWorld WithMaterial(
		[&Parent](APlayers& Content)
		{
			Parent = NewObject<UMaterialInstanceConstant>(Content.ActorWorldAccessor());
			Content.InvincibleMaterial = Parent;
		});
	const APlayers& Player = WithMaterial.GetPlayer();
	ASSERT_TRUE(Player.MaterialInstanceDynamic.IsValid());
	EXPECT_EQ(Player.MaterialInstanceDynamic->Parent.Get(), Parent);
	// The pawn is the overlay's outer. The member that refers to it is a weak pointer, which does
	// not keep an object alive by itself.
	EXPECT_EQ(Player.MaterialInstanceDynamic->GetOuter(), &Player);

	// A material that no longer exists makes none, and leaves what content set.
	UMaterialInstanceDynamic* ContentOverlay = nullptr;
	FPlayerTestWorld WithDeadMaterial(
		[&ContentOverlay](APlayers& Content)
		{
			UMaterialInstanceConstant* Gone = NewObject<UMaterialInstanceConstant>(Content.ActorWorldAccessor());
			Content.InvincibleMaterial = Gone;
			// Makes the weak pointer report the material as invalid at once, without waiting for a
			// garbage collection.
			Gone->MarkAsGarbage();
			// An overlay set in advance tells "left alone" apart from "cleared": with a null start
			// both would look the same.
			ContentOverlay = NewObject<UMaterialInstanceDynamic>(Content.ActorWorldAccessor());
			Content.MaterialInstanceDynamic = ContentOverlay;
		});
	EXPECT_EQ(WithDeadMaterial.GetPlayer().MaterialInstanceDynamic.Get(), ContentOverlay);

	FPlayerTestWorld WithoutMaterial;
	EXPECT_FALSE(WithoutMaterial.GetPlayer().MaterialInstanceDynamic.IsValid());
}

TEST(PlayerInputTest, PossessionBindsTheActionsThatAreSet)
{
	// Without a move action only the mask input arrives.
	FPlayerTestWorld WithoutMove([](APlayers& Content) { Content.MoveAction = nullptr; });
	WithoutMove.PressMove(1.0);
	WithoutMove.PressMask(-1.0);
	// The lane stays at 1 while the mask changes, so the unset action does not hold up the other
	// binding. The press of -1 steps back from Red (0) and wraps round to Pink (2), passing over
	// None (3).
	EXPECT_EQ(WithoutMove.GetPlayer().IndexPostion, 1);
	EXPECT_EQ(WithoutMove.GetPlayer().CurrentMask, EMaskType::Pink);

	FPlayerTestWorld WithoutMask([](APlayers& Content) { Content.MaskAction = nullptr; });
	WithoutMask.PressMove(1.0);
	WithoutMask.PressMask(-1.0);
	// A positive move lowers the index: from lane 1 at X = 0 to lane 0 at X = 100.
	EXPECT_EQ(WithoutMask.GetPlayer().IndexPostion, 0);
	EXPECT_EQ(WithoutMask.GetPlayer().CurrentMask, EMaskType::Red);

	// No component: nothing to bind, and nothing breaks.
	WithoutMask.GetPlayer().BindPawnInputComponent(nullptr);
}

TEST_F(PlayerBodyTest, WithoutAControllerTheInputsDoNothing)
{
	// Move and Mask are called directly below, past the input bindings, so the outcome depends on
	// the handlers' own check for a controller.
	TestWorld.GetController().UnPossess();
	ASSERT_EQ(Player.Controller, nullptr);
	Player.Move(FInputActionValue(FVector2D(1.0, 0.0)));
	Player.Mask(FInputActionValue(FVector2D(-1.0, 0.0)));
	EXPECT_EQ(Player.IndexPostion, 1);
	// Neither the index nor the timer changed, so the move was refused before it began and not
	// merely left unfinished.
	EXPECT_FALSE(Player.MoveTimerHandle.IsValid());
	EXPECT_EQ(Player.CurrentMask, EMaskType::Red);
	EXPECT_TRUE(TestWorld.GetListener().Log.IsEmpty());
}

TEST_F(PlayerBodyTest, ThePawnAnswersRedWhateverItsMask)
{
	// Red is the default mask, so a different one is needed to tell a fixed answer from one that
	// repeats CurrentMask.
	Player.SetCurrentMask(EMaskType::Pink);
	EXPECT_EQ(IInterfaceInteractionPlayerEnemy::Execute_GetEnemyType(&Player), EMaskType::Red);
}

TEST_F(PlayerBodyTest, AScriptCallOfTakeDamageRunsThePawnsOverride)
{
	UFunction* Function = APlayers::StaticClass()->FindOwnFunction("TakeDamage");
	ASSERT_NE(Function, nullptr);
	// The block gets 16 spare bytes so that its start can be moved up to a 16-byte boundary, as
	// the parameters are placed relative to an aligned start.
	std::vector<unsigned char> Block(static_cast<size_t>(Function->ParmsSize) + 16);
	void* Parms = Block.data() + (16 - reinterpret_cast<uintptr_t>(Block.data()) % 16) % 16;
	// Constructs the parameters in the raw block. Only the amount is then set; the others keep
	// their initial values.
	Function->InitializeParms(Parms);
	*Function->FindPropertyByName("DamageAmount")->ContainerPtrToValuePtr<float>(Parms) = 4.5f;

	Player.ProcessScriptEvent(Function, Parms);

	// One life is lost, 3 to 2, whatever the amount of 4.5. The drop shows that the pawn's own
	// override ran and not just the engine's version.
	EXPECT_EQ(Player.Live, 2);
	// The engine's own handling takes the whole amount, and its answer is passed on.
	EXPECT_EQ(*Function->GetReturnProperty()->ContainerPtrToValuePtr<float>(Parms), 4.5f);
	// Comes last, because the return value lies in the same block and has to be read first.
	Function->DestroyParms(Parms);
}

TEST_F(PlayerBodyTest, TheRunsStartTiesThePawnToTheBeatOnceForEachCall)
{
	AGameManager& Manager = TestWorld.GetManager();
	// A rate other than 1 makes the reset by the wiring visible; at the default the check below
	// would prove nothing.
	Player.SkeletalMeshComponent->GlobalAnimRateScale = 0.25f;
	TestWorld.Wire();
	EXPECT_EQ(Player.GameManagerRef, &Manager);
	EXPECT_EQ(Player.SkeletalMeshComponent->GlobalAnimRateScale, 1.0f);
	EXPECT_TRUE(Manager.PreOnHeartBeat.Contains(&Player, "HitTimeMove"));
	// Exactly one also shows that building the test world had not bound the pawn already.
	EXPECT_EQ(Manager.PreOnHeartBeat.NumBindings(), 1);
	TestWorld.Wire();
	// Binding does not look for an existing entry: the same pawn and function are added again, so
	// the number of calls decides how often HitTimeMove is bound.
	EXPECT_EQ(Manager.PreOnHeartBeat.NumBindings(), 2);
}

TEST_F(PlayerBodyTest, ANullManagerIsKeptAndBindsNothing)
{
	// Starting from a real manager shows that null is stored over it, and does not just remain
	// from construction.
	Player.GameManagerRef = &TestWorld.GetManager();
	Player.SkeletalMeshComponent->GlobalAnimRateScale = 0.25f;
	Player.BingDynamicGameManager(nullptr);
	EXPECT_EQ(Player.GameManagerRef, nullptr);
	// The rate keeps its value, so with a null manager the call ends before the step that sets it
	// to 1.
	EXPECT_EQ(Player.SkeletalMeshComponent->GlobalAnimRateScale, 0.25f);
	// Sends a beat from the world's manager, which the pawn referred to a moment ago, to show that
	// this one was not bound either.
	TestWorld.Beat();
	EXPECT_FALSE(Player.bTimeForAction);
}

TEST(PlayerContentTest, AContentPawnsOverridesReplaceTheHealAndTheHitReport)
{
	// The overrides go on a class derived from APlayers for this test alone, so the native class
	// keeps its own behaviour for the other tests.
	UClass* Class = CreateContentClass(TEXT("/Game/Blueprints"), TEXT("BP_PlayerContentTest_C"), APlayers::StaticClass());
	ASSERT_NE(Class, nullptr);
	int32 Heals = 0;
	TArray<bool> Reports;
	// The lambdas hold Heals and Reports by reference, so the events may only be raised while this
	// test is still running.
	ASSERT_NE(OverrideEvent<>(Class, "IncrementLive", [&Heals](UObject*) { ++Heals; }), nullptr);
	ASSERT_NE(OverrideEvent<bool>(Class, "OnHitFeedback", [&Reports](UObject*, bool EnemyType) { Reports.Add(EnemyType); }),
		nullptr);

	UWorld* Level = UWorld::CreateWorld("PlayerContentTestLevel");
	Level->BeginPlay();
	AGameManager* Manager = Level->SpawnActor<AGameManager>();
	APlayers* Player = Level->SpawnActor<APlayers>(Class);
	ASSERT_NE(Player, nullptr);
	Player->BingDynamicGameManager(Manager);
	// One below the starting value of 3, so that a native heal would have room to show.
	Player->Live = 2;

	IInterfaceInteractionPlayerEnemy::Execute_IncrementLive(Player);
	IInterfaceInteractionPlayerEnemy::Execute_OnHitFeedback(Player, true);

	EXPECT_EQ(Heals, 1);
	// Still 2 after one counted heal: the override takes the place of the native code and does not
	// run in addition to it.
	EXPECT_EQ(Player->Live, 2);
	EXPECT_EQ(Reports, (TArray<bool>{true}));
	// The pawn was tied to this manager above, so a score given for the hit would have had
	// somewhere to arrive.
	EXPECT_EQ(Manager->Scoring, 0);
	Level->DestroyWorld();
}
}
