/*
 * Builds the classes of the pooled actors: a common base under AAIBase, then the enemy, the wall
 * and the heart under that base. The wall and the heart only receive a static mesh, while the
 * enemy also receives scripts that change its mesh with its colour, play its montages and death
 * sound, and retire it after a kill. Each script captures its own copy of FEnemyScript: the meshes
 * and property handles in it are resolved while the class is made, but the montages and sounds are
 * read from the live object at each call.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentBuilder.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Gameplay/AIBase.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
using FMontageList = TArray<TObjectPtr<UAnimMontage>>;
using FSoundList = TArray<TObjectPtr<USoundBase>>;

// One segment of the bridge towards the player, who stands at Y = 0 as the traffic comes along +Y.
const FVector StepAlongBridge(0.0, 100.0, 0.0);

// What the enemy's scripts read of it, checked when content is mounted.
struct FEnemyScript
{
	// Indexed by the number of the mask type, in the order of GamePaths::EnemyMeshes, so 1 picks
	// the yellow mesh.
	TArray<USkeletalMesh*> ColourMeshes;
	TContentProperty<FMontageList> StepMontages;
	TContentProperty<FMontageList> HitMontages;
	TContentProperty<FSoundList> DeathSounds;
};

// Accepts the null that ValuePtr gives for a property that did not fit, and treats it like an
// empty list.
template <typename T>
T* FirstOf(const TArray<TObjectPtr<T>>* List)
{
	return List && !List->IsEmpty() ? (*List)[0].Get() : nullptr;
}

USkeletalMeshComponent* BodyOf(const AAIBase& Member)
{
	return Member.FindComponentByClass<USkeletalMeshComponent>();
}

// Without a body, an animation instance or a montage nothing plays, and the caller carries on as
// usual.
void PlayOnBody(const AAIBase& Member, UAnimMontage* Montage)
{
	const USkeletalMeshComponent* Body = BodyOf(Member);
	UAnimInstance* Animation = Body ? Body->GetAnimInstance() : nullptr;
	if (Animation && Montage)
	{
		Animation->Montage_Play(Montage);
	}
}

// Once its kill has played, a killed enemy leaves the bridge for its pool.
void ParkAfter(AAIBase& Enemy, const UAnimMontage* Kill)
{
	// A missing montage counts as zero seconds long. Unreal's SetTimer starts no timer for such a
	// rate, so the enemy is parked at once instead.
	const float Seconds = Kill ? Kill->GetPlayLength() : 0.f;
	if (Seconds <= 0.f)
	{
		Enemy.DeathEnemy();
		return;
	}
	FTimerHandle Delay;
	// The 0.4 second hit montage puts DeathEnemy 0.4 seconds after the kill. The actor may be
	// destroyed in between, so the timer holds it weakly and then does nothing.
	Enemy.ActorTimerManagerAccessor().SetTimer(Delay,
		[Weak = TWeakObjectPtr<AAIBase>(&Enemy)]()
		{
			if (AAIBase* Live = Weak.Get())
			{
				Live->DeathEnemy();
			}
		},
		Seconds);
}

void GiveBody(FContentBuilder& Content, UClass* Member, const TCHAR* MeshPath)
{
	UStaticMesh* Mesh = Content.Find<UStaticMesh>(MeshPath);
	Content.SetComponentDefaults<UStaticMeshComponent>(Member, "StaticMeshComponent",
		[Mesh](UStaticMeshComponent& Body) { Body.SetStaticMesh(Mesh); });
}

void MakeEnemy(FContentBuilder& Content, UClass* Base)
{
	UClass* Enemy = Content.NewClass(GamePaths::Enemy, Base);
	FEnemyScript Script;
	for (const TCHAR* Path : GamePaths::EnemyMeshes)
	{
		// A null from a failed lookup is kept, or the later colours would move down by one.
		Script.ColourMeshes.Add(Content.Find<USkeletalMesh>(Path));
	}
	// Red shows until SetMaskType first runs on the enemy.
	Content.SetComponentDefaults<USkeletalMeshComponent>(Enemy, "MeshComponent",
		[Red = Script.ColourMeshes[0]](USkeletalMeshComponent& Body) { Body.SetSkeletalMeshAsset(Red); });
	// One entry is enough, since PlayAnim plays only the first of a list.
	Content.SetDefault(Enemy, "AnimMoveMontages", FMontageList({Content.Find<UAnimMontage>(GamePaths::EnemyStepMontage)}));
	Content.SetDefault(Enemy, "AnimHitMontages", FMontageList({Content.Find<UAnimMontage>(GamePaths::EnemyHitMontage)}));
	Content.SetDefault(Enemy, "SoundDeath", FSoundList({Content.Find<USoundBase>(GamePaths::EnemyDeathSound)}));
	// The handles must be filled before the overrides below, which copy Script when they are made
	// and would not see a later change.
	Script.StepMontages = Content.ContentProperty<FMontageList>(Enemy, "AnimMoveMontages");
	Script.HitMontages = Content.ContentProperty<FMontageList>(Enemy, "AnimHitMontages");
	Script.DeathSounds = Content.ContentProperty<FSoundList>(Enemy, "SoundDeath");

	// The colour is the native one's to keep; the body takes the colour's look.
	Content.OverrideFunction(Enemy, "SetMaskType",
		[Enemy, Script](UObject* Self, void* Parms)
		{
			// The native function gets the untouched parameter block first. The lookup starts at
			// Enemy, not at Self's class, so the call reaches the function replaced here even for
			// a class derived from this one.
			CallParentFunction(Enemy->FindOwnFunction("SetMaskType"), Self, Parms);
			const int32 Colour = static_cast<int32>(*static_cast<const EMaskType*>(Parms));
			USkeletalMeshComponent* Body = BodyOf(*static_cast<AAIBase*>(Self));
			// With three meshes, a colour of 3 fails this test and the body keeps the mesh it has.
			if (Body && Script.ColourMeshes.IsValidIndex(Colour))
			{
				Body->SetSkeletalMeshAsset(Script.ColourMeshes[Colour]);
			}
		});
	Content.OverrideEvent<bool>(Enemy, "PlayAnim",
		[Script](UObject* Self, bool bIsHitAnim)
		{
			AAIBase& Member = *static_cast<AAIBase*>(Self);
			UAnimMontage* Montage = FirstOf((bIsHitAnim ? Script.HitMontages : Script.StepMontages).ValuePtr(&Member));
			PlayOnBody(Member, Montage);
			// A step leaves the enemy in play; a hit retires it, even when no montage could be
			// played.
			if (bIsHitAnim)
			{
				ParkAfter(Member, Montage);
			}
		});
	Content.OverrideEvent<>(Enemy, "SpawnKillSoundFX",
		[Script](UObject* Self) { UGameplayStatics::PlaySound2D(Self, FirstOf(Script.DeathSounds.ValuePtr(Self))); });
}
}

void MakePooledClasses(FContentBuilder& Content)
{
	UClass* Base = Content.NewClass(GamePaths::PooledBase, AAIBase::StaticClass());
	// Set before the three kinds are derived, so that one default on the base serves them all.
	Content.SetDefault(Base, "DistanceMove", StepAlongBridge);
	MakeEnemy(Content, Base);
	GiveBody(Content, Content.NewClass(GamePaths::Wall, Base), GamePaths::WallMesh);
	GiveBody(Content, Content.NewClass(GamePaths::Heart, Base), GamePaths::HeartMesh);
}
