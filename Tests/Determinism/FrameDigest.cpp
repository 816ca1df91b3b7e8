#include "FrameDigest.h"

#include "Audio/AudioDevice.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/Players.h"
#include "Sound/SoundBase.h"
#include "StableHash.h"

namespace
{
void AddVector(FStableHash& Hash, const FVector& Vector)
{
	Hash.AddDouble(Vector.X);
	Hash.AddDouble(Vector.Y);
	Hash.AddDouble(Vector.Z);
}

void AddActor(FStableHash& Hash, const AActor& Actor)
{
	AddVector(Hash, Actor.GetActorLocation());
	const FRotator Rotation = Actor.GetActorRotation();
	Hash.AddDouble(Rotation.Pitch);
	Hash.AddDouble(Rotation.Yaw);
	Hash.AddDouble(Rotation.Roll);
	AddVector(Hash, Actor.GetActorScale3D());
	if (const AGameManager* Manager = Cast<AGameManager>(&Actor))
	{
		Hash.AddInteger(static_cast<uint32>(Manager->Scoring));
		Hash.AddFloat(Manager->Multiplicator);
	}
	if (const APlayers* Player = Cast<APlayers>(&Actor))
	{
		Hash.AddInteger(static_cast<uint32>(Player->Live));
	}
}

// The world's clock moves on in every frame, so the sounds stamped with its time now are the ones
// this frame started (a level loaded at the end of the frame stamps its own with 0, its clock).
void AddSoundsStartedNow(FStableHash& Hash, const UWorld& World)
{
	const FAudioDevice* Device = AudioDeviceOf(&World);
	if (!Device)
	{
		return;
	}
	const TArray<FPlayedSound>& Played = Device->GetPlayedSounds();
	int32 First = Played.Num();
	while (First > 0 && Played[First - 1].WorldTime == World.WorldClockSeconds)
	{
		--First;
	}
	Hash.AddInteger(static_cast<uint64>(Played.Num() - First));
	for (int32 Index = First; Index < Played.Num(); ++Index)
	{
		const FPlayedSound& Sound = Played[Index];
		// The path names the asset in every process; the recorded name stands in once it is gone.
		const USoundBase* Asset = Sound.Sound.Get();
		Hash.AddText(Asset ? Asset->GetPathName() : Sound.SoundName);
		Hash.AddFloat(Sound.Volume);
		Hash.AddFloat(Sound.Pitch);
	}
}
}

uint64 DigestFrame(const UWorld& World)
{
	FStableHash Hash;
	const TArray<AActor*>& Actors = World.GetActors();
	Hash.AddInteger(static_cast<uint64>(Actors.Num()));
	for (const AActor* Actor : Actors)
	{
		AddActor(Hash, *Actor);
	}
	AddSoundsStartedNow(Hash, World);
	return Hash.Get();
}
