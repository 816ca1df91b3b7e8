/*
 * Builds a level around a player pawn and drives it frame by frame through keys, beats and elapsed
 * time. The constructor places the actors and their content first, then begins play, and possesses
 * the pawn last. A key press is injected into the local player's input subsystem and a beat is
 * left as a flag for the audio phase, so both take effect only while a frame is stepped. The spawn
 * helpers place targets and members relative to where the pawn stands at the time of the call.
 */
#include "PlayerTestWorld.h"

#include "PlayerTestListener.h"
#include "PlayerTestTarget.h"
#include "PooledMemberProbe.h"
#include "SpawnerProbe.h"

#include "Animation/AnimMontage.h"
#include "Audio/AudioDevice.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/InputComponent.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Framework/CustomPlayerController_InGame.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MoveBridge.h"
#include "Gameplay/Players.h"
#include "Gameplay/WidgetInWorld.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "MetasoundOutput.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

FPlayerTestWorld::FPlayerTestWorld(const std::function<void(APlayers&)>& SetUpContent,
	const std::function<void(FPlayerTestWorld&)>& AddToLevel)
{
	static int32 NumWorlds = 0;
	// This default holds for the whole process. It is set before any actor exists, so that input
	// components created from it are enhanced ones, and the destructor clears it again.
	SetDefaultInputComponentClass(UEnhancedInputComponent::StaticClass());
	ULocalPlayer* LocalPlayer = NewObject<UGameInstance>()->CreateLocalPlayer();
	Input = LocalPlayer->LocalPlayerSubsystemLookup<UEnhancedInputLocalPlayerSubsystem>();
	World = UWorld::CreateWorld(FName(*FString::Printf("PlayerTestWorld%d", NumWorlds++)));

	MoveAction = NewObject<UInputAction>(World);
	MaskAction = NewObject<UInputAction>(World);
	Context = NewObject<UInputMappingContext>(World);

	Manager = World->SpawnActor<AGameManager>();
	Bridge = World->SpawnActor<AMoveBridge>();
	// The level instance names the bridge; the manager finds the spawner at begin play.
	Spawner = World->SpawnActor<ASpawnerProbe>();
	Spawner->MoveBridgeRef = Bridge;
	// Placed off the origin, as a level may place it: play begins on the middle lane all the same.
	const FTransform PlayerStart(FVector(250.0, -40.0, 30.0));
	// Spawned before play begins, so the actions and whatever SetUpContent writes are in place
	// when the pawn's begin play runs.
	Player = World->SpawnActor<APlayers>(APlayers::StaticClass(), &PlayerStart);
	Player->MoveAction = MoveAction;
	Player->MaskAction = MaskAction;
	if (SetUpContent)
	{
		SetUpContent(*Player);
	}
	// The manager, bridge, spawner and player exist by now, but the controller and listener do
	// not. AddToLevel must leave those two alone, and SpawnTarget with them, because it takes the
	// listener's log.
	if (AddToLevel)
	{
		AddToLevel(*this);
	}
	Controller = World->SpawnActor<ACustomPlayerController_InGame>();
	Controller->SetPlayer(LocalPlayer);
	Controller->DefaultMappingContext = Context;

	Listener = NewObject<UPlayerTestListener>(World);
	// Bound ahead of BeginPlay, so broadcasts made while play begins are recorded too.
	Listener->Listen(*Player, *Manager);
	// The step captures this fixture by address, which deleting the copy operations helps to keep
	// valid.
	World->AddFrameStep(EWorldFramePhase::Audio, Manager,
		[this](float)
		{
			if (bBeatPending)
			{
				// Clearing the flag first makes one Beat call deliver one value. BeatValue is
				// raised before it is sent, so the beats carry 1, 2, 3 and no beat repeats the
				// integer before it.
				bBeatPending = false;
				Manager->OnAudioValueChanged("TestID", FMetaSoundOutput::Make<int32>(++BeatValue));
			}
		});

	World->BeginPlay();
	Controller->InitControllerInputComponent();
	Controller->Possess(Player);
}

FPlayerTestWorld::~FPlayerTestWorld()
{
	World->DestroyWorld();
	SetDefaultInputComponentClass(nullptr);
}

FAudioDevice& FPlayerTestWorld::GetAudioDevice() const
{
	return *AudioDeviceOf(World);
}

AWidgetInWorld* FPlayerTestWorld::AddDisplay()
{
	// Called from AddToLevel, this places the display before play begins; called later, it adds
	// one to a running world. A second call makes Display point to the newer actor and leaves the
	// older one in the world.
	Display = World->SpawnActor<AWidgetInWorld>();
	return Display;
}

void FPlayerTestWorld::Wire() const
{
	Player->BingDynamicGameManager(Manager);
}

void FPlayerTestWorld::PressMove(double X, double Y) const
{
	Press(MoveAction, X, Y);
}

void FPlayerTestWorld::PressMask(double X, double Y) const
{
	Press(MaskAction, X, Y);
}

void FPlayerTestWorld::Press(UInputAction* Action, double X, double Y) const
{
	// Each pair of action and value gets a key of its own: PressMove(1.0) uses "Move 1 0".
	// Seventeen significant digits tell any two different doubles apart, so close values do not
	// share a key.
	const FName KeyName(*FString::Printf("%s %.17g %.17g", Action == MoveAction ? "Move" : "Mask", X, Y));
	bool bMapped = false;
	for (const FEnhancedActionKeyMapping& Mapping : Context->GetMappings())
	{
		bMapped = bMapped || Mapping.Key == FKey(KeyName);
	}
	if (!bMapped)
	{
		// The value sits in the mapping, so the injected events need to say only down or up. The
		// search above keeps a repeated press from mapping its key a second time.
		Context->MapKey(Action, KeyName, FVector2D(X, Y));
	}
	Input->InjectKeyEvent(KeyName, true);
	StepFrame();
	// Injected after the step, so the key stays down for the whole frame just run and the release
	// waits for the next one.
	Input->InjectKeyEvent(KeyName, false);
}

void FPlayerTestWorld::Beat()
{
	bBeatPending = true;
	StepFrame();
}

void FPlayerTestWorld::StepFrame() const
{
	World->StepFrame(FrameSeconds);
}

void FPlayerTestWorld::StepFrames(int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		StepFrame();
	}
}

void FPlayerTestWorld::StepSeconds(double Seconds) const
{
	// Rounding matters here because 1/60 is not exact in binary: 0.2 s divided by the stored frame
	// length is slightly below 12, and truncating would step 11 frames in place of WindowFrames.
	StepFrames(static_cast<int32>(std::lround(Seconds / FrameSeconds)));
}

USoundBase* FPlayerTestWorld::NewSound(const TCHAR* Name) const
{
	return NewObject<USoundBase>(World, USoundBase::StaticClass(), FName(Name));
}

UAnimMontage* FPlayerTestWorld::NewMontage() const
{
	UAnimMontage* Montage = NewObject<UAnimMontage>(World);
	Montage->SequenceLength = 0.5f;
	return Montage;
}

const TArray<FAnimMontageCall>& FPlayerTestWorld::MontageCalls() const
{
	return Player->SkeletalMeshComponent->GetAnimInstance()->GetMontageCalls();
}

TArray<const USoundBase*> FPlayerTestWorld::SoundsHeard() const
{
	TArray<const USoundBase*> Sounds;
	for (const FPlayedSound& Played : GetAudioDevice().GetPlayedSounds())
	{
		Sounds.Add(Played.Sound.Get());
	}
	return Sounds;
}

int32 FPlayerTestWorld::FirstDrawAfterSeed(unsigned int Seed)
{
	// Reseeds the generator of the whole process and uses up its first draw. To make other code
	// receive this same draw, seed with Seed again afterwards.
	std::srand(Seed);
	return std::rand() & 0x7FFF;
}

int32 FPlayerTestWorld::SoundIndexForDraw(int32 Draw, int32 Count)
{
	const float Scaled = static_cast<float>(Draw) * (1.0f / 32767.0f) * static_cast<float>(Count);
	// With Count 3, draw 16384 scales to about 1.5 and picks entry 1, while draw 32767 scales to
	// about 3 and is held at 2. Count must be at least 1, as 0 would give -1.
	return std::min(static_cast<int32>(Scaled), Count - 1);
}

FTransform FPlayerTestWorld::InFrontOfPlayer(double Across, double Ahead) const
{
	const FVector PlayerLocation = Player->GetActorLocation();
	// Ahead is subtracted because the pawn's front is towards -Y: with the pawn at Y 0, an Ahead
	// of 91.25 gives Y -91.25.
	return FTransform(FVector(PlayerLocation.X + Across, PlayerLocation.Y - Ahead, PlayerLocation.Z));
}

APlayerTestTarget* FPlayerTestWorld::SpawnTarget(EMaskType Colour, double Across, double Ahead) const
{
	const FTransform Transform = InFrontOfPlayer(Across, Ahead);
	APlayerTestTarget* Target = World->SpawnActor<APlayerTestTarget>(APlayerTestTarget::StaticClass(), &Transform);
	// Setting these after the spawn is enough, since the target reads its colour only when asked
	// and its log only when damaged.
	Target->EnemyType = Colour;
	Target->SharedLog = &Listener->Log;
	return Target;
}

APooledMemberProbe* FPlayerTestWorld::SpawnMember(EEnemyType Kind, EMaskType Colour, double Across, double Ahead) const
{
	const FTransform Transform = InFrontOfPlayer(Across, Ahead);
	// Spawning is deferred so that the colour, kind, manager, step and mesh are all set before the
	// member's begin play.
	APooledMemberProbe* Member = World->SpawnActorDeferred<APooledMemberProbe>(APooledMemberProbe::StaticClass(), Transform);
	Member->EnemyType = Colour;
	Member->EnemyTypeAction = Kind;
	Member->GameManagerRef = Manager;
	Member->DistanceMove = FVector(0.0, 100.0, 0.0);
	UStaticMesh* Body = NewObject<UStaticMesh>(World);
	Body->BoxExtent = FVector(40.0, 20.0, 80.0);
	Member->StaticMeshComponent->SetStaticMesh(Body);
	Member->FinishSpawning(Transform);
	// Set once spawning has finished, so nothing done during begin play can overwrite it.
	Member->bIsReallySpawn = true;
	return Member;
}
