/*
 * Builds a playing world with a game manager, plus content classes for pooled members and their
 * spawner made at run time. The overrides on those classes log what members are asked to do, and
 * carry out a spawner's request by creating the member and filing it in a pool. Members come
 * either from a spawner through that override or straight from SpawnMember, and both ways write
 * the exposed values before begin play. Beats are broadcast by hand, and frames pass only when
 * stepped.
 */
#include "PooledTestWorld.h"

#include "PooledMemberProbe.h"
#include "PooledTestPlayer.h"
#include "SpawnerProbe.h"

#include "Components/ArrowComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Kismet/GameplayStatics.h"
#include "Templates/SubclassOf.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// Content classes live as long as the process, so each world makes its own under a new name.
FString UniqueContentName(const TCHAR* Stem)
{
	// One counter serves all stems, so numbers are not consecutive per stem: "BP_PooledMember_0_C"
	// may be followed by "BP_Spawner_1_C".
	static int32 Counter = 0;
	return FString::Printf("BP_%s_%d_C", Stem, Counter++);
}

// What a spawn node does with a value exposed on spawn: it writes it by name before begin play.
template <typename T>
void SetOnSpawn(UObject& Object, FName Name, const T& Value)
{
	const FProperty* Property = Object.GetClass()->FindPropertyByName(Name);
	// A name that is not found, a property not exposed on spawn or a different value type leaves
	// the object unchanged without any report. T must therefore match the property's type, which
	// is why callers wrap the manager in a TObjectPtr.
	if (Property && Property->HasAnyPropertyFlags(CPF_ExposeOnSpawn) && PropertyHoldsType<T>(*Property))
	{
		Property->CopyValue(Property->ContainerPtrToValuePtr(&Object), &Value);
	}
}

void LogEvent(UObject* Self, const FString& Event)
{
	// The cast is unchecked, so this may serve only overrides on MemberClass and its subclasses,
	// which derive from APooledMemberProbe.
	static_cast<APooledMemberProbe*>(Self)->EventLog.Add(Event);
}
}

FPooledTestWorld::FPooledTestWorld()
{
	static int32 NumWorlds = 0;
	World = UWorld::CreateWorld(FName(*FString::Printf("PooledTestWorld%d", NumWorlds++)));
	World->BeginPlay();
	Manager = World->SpawnActor<AGameManager>();
	MemberMesh = NewObject<UStaticMesh>(World);
	MemberMesh->BoxExtent = MemberBoxExtent;

	MemberClass = CreateContentClass(TEXT("/Game/Enemies"), *UniqueContentName(TEXT("PooledMember")),
		APooledMemberProbe::StaticClass());
	// Written to the class default, so each member starts with this step and subclasses inherit
	// it.
	SetContentDefault(MemberClass, "DistanceMove", StepAlongY);
	OverrideEvent<bool>(MemberClass, "PlayAnim",
		[](UObject* Self, bool bIsHitAnim) { LogEvent(Self, bIsHitAnim ? "PlayAnim hit" : "PlayAnim step"); });
	OverrideEvent<>(MemberClass, "SpawnKillSoundFX", [](UObject* Self) { LogEvent(Self, "SpawnKillSoundFX"); });
	// A local copy lets the lambda capture the class itself and not this fixture, which the class
	// outlives.
	UClass* const Members = MemberClass;
	OverrideFunction(MemberClass, "SetMaskType",
		[Members](UObject* Self, void* Parms)
		{
			// Parms is the raw parameter block, and the mask type is read from its start. Changing
			// the function's first parameter would make this cast wrong.
			LogEvent(Self, FString::Printf("SetMaskType %d", static_cast<int32>(*static_cast<EMaskType*>(Parms))));
			// Runs the parent's version after logging, so the mask still gets set. The PlayAnim
			// and SpawnKillSoundFX overrides above log and do nothing more.
			CallParentFunction(Members->FindOwnFunction("SetMaskType"), Self, Parms);
		});

	SpawnerClass = CreateContentClass(TEXT("/Game/Spawners"), *UniqueContentName(TEXT("Spawner")), ASpawnerProbe::StaticClass());
	UStaticMesh* const Mesh = MemberMesh;
	// This override captures the fixture for its world and request list, so it may run only while
	// the fixture lives. The destructor destroys the world first, while those members still exist.
	OverrideEvent<TSubclassOf<AAIBase>, FTransform, EMaskType, EEnemyType>(SpawnerClass, "SpawnEnemy",
		[this, Mesh](UObject* Self, TSubclassOf<AAIBase> EnemyClass, FTransform SpawnTransform, EMaskType EnemyType,
			EEnemyType EnemyAction)
		{
			// Recorded before the spawn, so a request that yields no member still appears in the
			// list.
			SpawnRequests.Add({EnemyClass.Get(), SpawnTransform, EnemyType, EnemyAction});
			ASpawnerProbe* Spawner = static_cast<ASpawnerProbe*>(Self);
			AAIBase* Member = World->SpawnActorDeferred<AAIBase>(EnemyClass, SpawnTransform);
			if (!Member)
			{
				return;
			}
			SetOnSpawn(*Member, "EnemyType", EnemyType);
			SetOnSpawn(*Member, "EnemyTypeAction", EnemyAction);
			// Looks the manager up in the world as content would, so a world without one leaves
			// the reference null.
			SetOnSpawn(*Member, "GameManagerRef",
				TObjectPtr<AGameManager>(Cast<AGameManager>(UGameplayStatics::GetActorOfClass(Spawner, AGameManager::StaticClass()))));
			if (UStaticMeshComponent* Body = Member->FindComponentByClass<UStaticMeshComponent>())
			{
				Body->SetStaticMesh(Mesh);
			}
			UGameplayStatics::FinishSpawningActor(Member, SpawnTransform);
			TArray<TObjectPtr<AAIBase>>* const Pools[] = {&Spawner->Enemies, &Spawner->Walls, &Spawner->Hearts};
			// The enum's number is the index into Pools: 0 files the member under Enemies, 1 under
			// Walls and 2 under Hearts. The array must follow the order of EEnemyType, and a new
			// kind needs a pool of its own.
			Pools[static_cast<int32>(EnemyAction)]->Add(Member);
		});
}

FPooledTestWorld::~FPooledTestWorld()
{
	World->DestroyWorld();
}

UClass* FPooledTestWorld::NewMemberSubclass() const
{
	// Derives from MemberClass, so the new kind keeps its logging overrides and default step.
	return CreateContentClass(TEXT("/Game/Enemies"), *UniqueContentName(TEXT("PooledMemberKind")), MemberClass);
}

APooledMemberProbe* FPooledTestWorld::SpawnMember(EEnemyType Kind, const FVector& Location, bool bWithGameManager,
	EMaskType Colour) const
{
	const FTransform Transform(Location);
	APooledMemberProbe* Member = World->SpawnActorDeferred<APooledMemberProbe>(MemberClass, Transform);
	SetOnSpawn(*Member, "EnemyType", Colour);
	SetOnSpawn(*Member, "EnemyTypeAction", Kind);
	if (bWithGameManager)
	{
		SetOnSpawn(*Member, "GameManagerRef", TObjectPtr<AGameManager>(Manager));
	}
	Member->StaticMeshComponent->SetStaticMesh(MemberMesh);
	Member->FinishSpawning(Transform);
	return Member;
}

APooledTestPlayer* FPooledTestWorld::SpawnPlayer(const FVector& Location, float Radius, float HalfHeight) const
{
	const FTransform Transform(Location);
	APooledTestPlayer* Player = World->SpawnActor<APooledTestPlayer>(APooledTestPlayer::StaticClass(), &Transform);
	// Resized after the spawn, so the pawn's begin play still sees the capsule's default size.
	Player->Capsule->SetCapsuleSize(Radius, HalfHeight);
	return Player;
}

ASpawnerProbe* FPooledTestWorld::SpawnSpawner(const std::function<void(ASpawnerProbe&)>& Configure) const
{
	ASpawnerProbe* Spawner = World->SpawnActorDeferred<ASpawnerProbe>(SpawnerClass, FTransform::Identity);
	Spawner->EnemyTypes = {MemberClass, MemberClass, MemberClass};
	if (Configure)
	{
		// Runs between the deferred spawn and begin play, so it can replace the three member
		// classes set above or any other default.
		Configure(*Spawner);
	}
	Spawner->FinishSpawning(FTransform(Lane0Spawn));
	// The points take offsets from the spawner, which stands at Lane0Spawn. If that were X 100 and
	// the lane X 300, the offset would be 200 and the point would end up at 300. They are placed
	// after FinishSpawning, so begin play does not see these positions.
	Spawner->SpawnPoint2->SetRelativeLocation(Lane1Spawn - Lane0Spawn);
	// Unlike the second point, this one also turns 90 degrees about Z and doubles the scale along
	// Y.
	Spawner->SpawnPoint3->SetRelativeTransform(FTransform(FRotator(0.0, 90.0, 0.0), Lane2Spawn - Lane0Spawn, FVector(1.0, 2.0, 1.0)));
	Spawner->KillPoint->SetRelativeLocation(KillArrow - Lane0Spawn);
	return Spawner;
}

AMoveBridge* FPooledTestWorld::SpawnBridge() const
{
	return World->SpawnActor<AMoveBridge>();
}

void FPooledTestWorld::Beat() const
{
	// Calls the delegate directly, without music and without stepping a frame. Listeners receive
	// an interval of 0.
	Manager->OnHeartBeat.BroadcastDynamicMulticast(0.f);
}

void FPooledTestWorld::StepFrames(int32 Count) const
{
	for (int32 Frame = 0; Frame < Count; ++Frame)
	{
		World->StepFrame(FrameSeconds);
	}
}

bool FPooledTestWorld::StepFramesUntil(const std::function<bool()>& Done, int32 MaxFrames) const
{
	// The condition is checked ahead of each frame, so one that already holds steps no frame at
	// all.
	for (int32 Frame = 0; Frame < MaxFrames && !Done(); ++Frame)
	{
		World->StepFrame(FrameSeconds);
	}
	// Asked once more after the loop, so success on the very last frame still counts. Done can be
	// called again after returning true and must give the same answer.
	return Done();
}
