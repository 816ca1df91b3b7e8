#include "Animation/AnimMontage.h"
#include "ContentBuilder.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/TerminalLook.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInterface.h"
#include "Sound/SoundBase.h"

#include <span>

namespace
{
// The body stands in the middle of its lane, through the height of the pooled actors' probes.
const FVector BodyExtent(30.0, 30.0, 90.0);
const FVector MaskExtent(15.0, 10.0, 15.0);
const FTerminalLook BodyLook{"@", FColor::White};
// Each mask in its colour, Red, Yellow and Pink.
const FTerminalLook MaskLooks[] = {
	{"^", FColor::Red},
	{"^", FColor::Yellow},
	{"^", FColor(255, 105, 180)},
};
// While the player cannot be hurt, its body blinks in its own glyph and colour.
const FTerminalLook InvincibleLook{"", FColor::Transparent, true};

void MakeMontages(FContentBuilder& Content, std::span<const TCHAR* const> Paths, float Seconds)
{
	for (const TCHAR* Path : Paths)
	{
		if (UAnimMontage* Montage = Content.NewAsset<UAnimMontage>(Path))
		{
			Montage->SequenceLength = Seconds;
		}
	}
}

void MakeSounds(FContentBuilder& Content, std::span<const TCHAR* const> Paths, float Seconds)
{
	for (const TCHAR* Path : Paths)
	{
		if (USoundBase* Sound = Content.NewAsset<USoundBase>(Path))
		{
			Sound->Duration = Seconds;
		}
	}
}
}

void MakePlayerAssets(FContentBuilder& Content)
{
	if (USkeletalMesh* Body = Content.NewAsset<USkeletalMesh>(GamePaths::PlayerMesh))
	{
		Body->BoxExtent = BodyExtent;
		Body->TerminalLook = BodyLook;
	}
	for (int32 Colour = 0; Colour < 3; ++Colour)
	{
		if (USkeletalMesh* Mask = Content.NewAsset<USkeletalMesh>(GamePaths::MaskMeshes[Colour]))
		{
			Mask->BoxExtent = MaskExtent;
			Mask->TerminalLook = MaskLooks[Colour];
		}
	}
	// An attack, and a lane change, fit inside the on-beat window.
	MakeMontages(Content, GamePaths::AttackMontages, 0.2f);
	MakeMontages(Content, GamePaths::DodgeMontages, 0.15f);
	MakeSounds(Content, GamePaths::MaskChangeSounds, 0.2f);
	MakeSounds(Content, GamePaths::MoveSounds, 0.15f);
	MakeSounds(Content, GamePaths::HitSounds, 0.5f);
	MakeSounds(Content, GamePaths::DeathSounds, 1.5f);
	MakeSounds(Content, GamePaths::HealSounds, 0.5f);

	UMaterialInterface* Overlay = Content.NewAsset<UMaterialInterface>(GamePaths::OverlayMaterial);
	if (UMaterialInstanceConstant* Invincible = Content.NewAsset<UMaterialInstanceConstant>(GamePaths::InvincibleMaterial))
	{
		Invincible->Parent = Overlay;
		Invincible->TerminalLook = InvincibleLook;
	}
}
