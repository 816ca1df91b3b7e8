/*
 * Derives the player's content class from APlayers, fills its default properties with the actions,
 * meshes, montages and sounds found by path, and dresses its three skeletal mesh components. The
 * assets must exist before this runs, as they are looked up here and not made. A lookup that fails
 * gives null and is recorded in the builder, so the remaining steps still run and the mount fails
 * at the end.
 */
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "ContentBuilder.h"
#include "Engine/SkeletalMesh.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Gameplay/Players.h"
#include "InputAction.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Sound/SoundBase.h"
#include "UObject/WeakObjectPtr.h"

#include <span>

namespace
{
template <class T>
TArray<T*> FindAll(FContentBuilder& Content, std::span<const TCHAR* const> Paths)
{
	// A path that is not found still adds a null entry, so the later entries keep their places and
	// an index into Paths stays an index into the result.
	TArray<T*> Found;
	for (const TCHAR* Path : Paths)
	{
		Found.Add(Content.Find<T>(Path));
	}
	return Found;
}

void ShowMesh(FContentBuilder& Content, UClass* Player, FName Component, const TCHAR* MeshPath)
{
	USkeletalMesh* Mesh = Content.Find<USkeletalMesh>(MeshPath);
	Content.SetComponentDefaults<USkeletalMeshComponent>(Player, Component,
		[Mesh](USkeletalMeshComponent& Shown) { Shown.SetSkeletalMeshAsset(Mesh); });
}
}

void MakePlayerClass(FContentBuilder& Content)
{
	UClass* Player = Content.NewClass(GamePaths::Player, APlayers::StaticClass());
	Content.SetDefault(Player, "MoveAction", Content.Find<UInputAction>(GamePaths::MoveAction));
	Content.SetDefault(Player, "MaskAction", Content.Find<UInputAction>(GamePaths::MaskAction));
	// Indexed by the mask's colour.
	Content.SetDefault(Player, "MaskMeshes", FindAll<USkeletalMesh>(Content, GamePaths::MaskMeshes));
	Content.SetDefault(Player, "AnimAttackMontages", FindAll<UAnimMontage>(Content, GamePaths::AttackMontages));
	// The order counts: entry 0 is the dodge to the lower lane index and entry 1 the dodge to the
	// higher.
	Content.SetDefault(Player, "AnimMoveMontages", FindAll<UAnimMontage>(Content, GamePaths::DodgeMontages));
	Content.SetDefault(Player, "SoundMaskChange", FindAll<USoundBase>(Content, GamePaths::MaskChangeSounds));
	Content.SetDefault(Player, "SoundMove", FindAll<USoundBase>(Content, GamePaths::MoveSounds));
	Content.SetDefault(Player, "SoundHit", FindAll<USoundBase>(Content, GamePaths::HitSounds));
	Content.SetDefault(Player, "SoundDeath", FindAll<USoundBase>(Content, GamePaths::DeathSounds));
	Content.SetDefault(Player, "SoundHeal", FindAll<USoundBase>(Content, GamePaths::HealSounds));
	// SetDefault deduces its type from the argument, so the weak pointer is spelled out here.
	Content.SetDefault(Player, "InvincibleMaterial",
		TWeakObjectPtr<UMaterialInstanceConstant>(Content.Find<UMaterialInstanceConstant>(GamePaths::InvincibleMaterial)));
	ShowMesh(Content, Player, "SkeletalMeshComponent", GamePaths::PlayerMesh);
	// Both masks show Red, the colour a run starts in, until the first change of colour.
	ShowMesh(Content, Player, "MaskHeadMeshComponent", GamePaths::MaskMeshes[0]);
	ShowMesh(Content, Player, "MaskBodyMeshComponent", GamePaths::MaskMeshes[0]);
}
