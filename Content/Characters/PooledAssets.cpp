#include "Animation/AnimMontage.h"
#include "ContentBuilder.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/TerminalLook.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "Sound/SoundBase.h"

namespace
{
// Each body stands on the bridge and rises through the height of the traces that must find it (the
// player's attack, the probes, the kill point: 50 above the ground), and is narrower than a lane.
const FVector EnemyExtent(40.0, 40.0, 90.0);
const FVector WallExtent(45.0, 45.0, 100.0);
const FVector HeartExtent(30.0, 30.0, 60.0);

// An enemy shows the colour of the mask that kills it.
const FTerminalLook EnemyLooks[] = {
	{"E", FColor::Red},
	{"E", FColor::Yellow},
	{"E", FColor(255, 105, 180)},
};
const FTerminalLook WallLook{"W", FColor(200, 200, 200)};
const FTerminalLook HeartLook{"+", FColor::Green};

void MakeMontage(FContentBuilder& Content, const TCHAR* Path, float Seconds)
{
	if (UAnimMontage* Montage = Content.NewAsset<UAnimMontage>(Path))
	{
		Montage->SequenceLength = Seconds;
	}
}
}

void MakePooledAssets(FContentBuilder& Content)
{
	for (int32 Colour = 0; Colour < 3; ++Colour)
	{
		if (USkeletalMesh* Mesh = Content.NewAsset<USkeletalMesh>(GamePaths::EnemyMeshes[Colour]))
		{
			Mesh->BoxExtent = EnemyExtent;
			Mesh->TerminalLook = EnemyLooks[Colour];
		}
	}
	// A step takes a fifth of a second at the pooled actors' speed; a kill plays a little longer.
	MakeMontage(Content, GamePaths::EnemyStepMontage, 0.2f);
	MakeMontage(Content, GamePaths::EnemyHitMontage, 0.4f);
	if (USoundBase* Death = Content.NewAsset<USoundBase>(GamePaths::EnemyDeathSound))
	{
		Death->Duration = 0.5f;
	}
	if (UStaticMesh* Wall = Content.NewAsset<UStaticMesh>(GamePaths::WallMesh))
	{
		Wall->BoxExtent = WallExtent;
		Wall->TerminalLook = WallLook;
	}
	if (UStaticMesh* Heart = Content.NewAsset<UStaticMesh>(GamePaths::HeartMesh))
	{
		Heart->BoxExtent = HeartExtent;
		Heart->TerminalLook = HeartLook;
	}
}
