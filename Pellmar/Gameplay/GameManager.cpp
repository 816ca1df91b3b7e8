/*
 * Drives a run from its music. BeginPlay finds the level's actors, and TryStartGame wires them to
 * this manager, starts the survive timer and then the music. The music's watched output returns
 * through OnAudioValueChanged and goes out as two heartbeat broadcasts, while the bridge's biome
 * notices return through OnBiomeChange and pick the music's track. Score, multiplier and time are
 * kept as fields and broadcast as they change, until TryEndGame fades the music, stops the clock
 * and announces the end.
 */
#include "Gameplay/GameManager.h"

#include "Components/AudioComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Gameplay/Players.h"
#include "Gameplay/SpawnerEnemy.h"
#include "Gameplay/WidgetInWorld.h"
#include "Kismet/GameplayStatics.h"
#include "MetasoundOutputSubsystem.h"

#include <cmath>
#include <limits>

namespace
{
// Names the music graph declares.
const FName BeatOutputName("TestID");
const FName TrackInputName("SelectSoundID");
const FName PlayNextInputName("OnPlayNext");

constexpr float ComboSoundVolume = 0.1f;
constexpr float TransitionSoundVolume = 0.75f;
constexpr float FirstComboMultiplicator = 1.25f;
constexpr float PitchComboStep = 0.1f;
constexpr float SurviveTimeRate = 1.0f;
constexpr float EndFadeSeconds = 2.0f;

// Points round half up; content may pass any points or multiplier, so the score saturates at the
// limits of an int32 instead of overflowing, and a product that is not a number adds nothing.
int32 AddRoundedPoints(int32 Score, float Product)
{
	// 10 points at a multiplier of 1.25 give 12.5, which counts as 13; a product of -2.5 counts as
	// -2.
	const float Rounded = FMath::FloorToFloat(Product + 0.5f);
	if (std::isnan(Rounded))
	{
		return Score;
	}
	// A double holds any int32 exactly, while a float would drop single points from scores above
	// 16777216.
	const double Sum = static_cast<double>(Score) + static_cast<double>(Rounded);
	return static_cast<int32>(FMath::Clamp(Sum, static_cast<double>(std::numeric_limits<int32>::min()),
		static_cast<double>(std::numeric_limits<int32>::max())));
}
}

AGameManager::AGameManager()
{
	PrimaryActorTick.bCanEverTick = false;

	CustomRootSceneComponent = CreateDefaultSubobject<USceneComponent>(TEXT("CustomRootSceneComponent"));
	SetRootComponent(CustomRootSceneComponent);

	AudioComponent = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioComponent"));
	AudioComponent->AttachDuringConstruction(CustomRootSceneComponent);
	// Nothing plays before the run starts the music.
	AudioComponent->SetAutoActivate(false);
	// A UI sound keeps playing while the game is paused.
	AudioComponent->SetUISound(true);
}

AGameManager::~AGameManager() = default;

void AGameManager::BeginPlay()
{
	Super::BeginPlay();
	// The level's own actors replace whatever references were typed into this instance.
	SpawnerEnemyRef = Cast<ASpawnerEnemy>(UGameplayStatics::GetActorOfClass(this, ASpawnerEnemy::StaticClass()));
	PlayerOneRef = Cast<APlayers>(UGameplayStatics::GetActorOfClass(this, APlayers::StaticClass()));
	WidgetInWorldRef = Cast<AWidgetInWorld>(UGameplayStatics::GetActorOfClass(this, AWidgetInWorld::StaticClass()));
	MoveBridgeRef = Cast<AMoveBridge>(UGameplayStatics::GetActorOfClass(this, AMoveBridge::StaticClass()));
	// Bound already here because the first StartPlaySound passes this delegate to UnwatchOutput
	// before binding it again.
	OnMetaSoundOutputChanged.BindUObject(this, &AGameManager::OnAudioValueChanged);
	TryStartGame();
}

void AGameManager::StartPlaySound(USoundBase* SoundToPlay)
{
	// A null sound leaves the current music and its watch untouched.
	if (!AudioComponent || !SoundToPlay)
	{
		return;
	}
	UWorld* World = ActorWorldAccessor();
	if (!World)
	{
		return;
	}
	UMetaSoundOutputSubsystem* OutputSubsystem = World->SubsystemCollectionLookup<UMetaSoundOutputSubsystem>();
	if (OutputSubsystem)
	{
		// Comes before the rebind below, so the subsystem is handed the same binding that the
		// earlier watch was given.
		OutputSubsystem->UnwatchOutput(AudioComponent, BeatOutputName, OnMetaSoundOutputChanged);
	}
	AudioComponent->Stop();
	AudioComponent->SetSound(SoundToPlay);
	AudioComponent->Play(0.0f);
	if (!OutputSubsystem)
	{
		return;
	}
	OnMetaSoundOutputChanged.BindUObject(this, &AGameManager::OnAudioValueChanged);
	OutputSubsystem->WatchOutput(AudioComponent, BeatOutputName, OnMetaSoundOutputChanged);
}

void AGameManager::OnAudioValueChanged(FName OutputName, const FMetaSoundOutput& OutputValue)
{
	// A value has one data type, so this block and the string block below exclude each other and a
	// change gives at most one beat.
	if (OutputValue.IsValid() && OutputValue.GetDataTypeName() == Metasound::GetMetasoundDataTypeName<int32>())
	{
		int32 Value = 0;
		OutputValue.Get(Value);
		if (GEngine)
		{
			GEngine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Blue,
				FString::Printf(TEXT("Sortie %s a changé (int) : %s"), *OutputName.ToString(),
					*FString::Int32ToDecimalString(Value)));
		}
		// Every new integer is a beat, whatever its value.
		BroadcastHeartBeat();
	}
	if (OutputValue.IsValid() && OutputValue.GetDataTypeName() == Metasound::GetMetasoundDataTypeName<FString>())
	{
		FString Value;
		OutputValue.Get(Value);
		if (Value.Equals(TEXT("M"), ESearchCase::IgnoreCase))
		{
			BroadcastHeartBeat();
		}
	}
}

void AGameManager::TransitionSound(int32 SoundId)
{
	if (!AudioComponent)
	{
		return;
	}
	PlayInterfaceSound(TransitionSoundBase, TransitionSoundVolume, 1.0f);
	// The track number is set before the trigger, so that the graph has the new choice when it is
	// told to move on.
	AudioComponent->SetIntParameter(TrackInputName, SoundId);
	AudioComponent->SetTriggerParameter(PlayNextInputName);
}

void AGameManager::OnBiomeChange(EBridgeType NewBiome)
{
	switch (NewBiome)
	{
	case EBridgeType::Normal:
		if (LastBiome != EBridgeType::Normal)
		{
			TransitionSound(0);
		}
		break;
	case EBridgeType::Plank:
		if (LastBiome != EBridgeType::Plank)
		{
			TransitionSound(1);
		}
		break;
	case EBridgeType::City:
		if (LastBiome != EBridgeType::City)
		{
			TransitionSound(2);
		}
		break;
	case EBridgeType::City_OneWay:
		// Shares the City track, yet each notice starts it again.
		TransitionSound(2);
		break;
	default:
		break;
	}
	// Also stored for a biome without a track: after None, a Normal notice starts track 0 again.
	LastBiome = NewBiome;
}

void AGameManager::AddScore(int32 Points)
{
	const float Product = static_cast<float>(Points) * Multiplicator;
	Scoring = AddRoundedPoints(Scoring, Product);
	OnScoreChanged.BroadcastDynamicMulticast(Scoring);
}

// The sound depends on the multiplier before Mult is added. With steps of 0.25 from 1.0, the first
// call is silent, the second plays at pitch 1.0, the third plays at 1.0 and stores 1.1, and the
// fourth plays at 1.1.
void AGameManager::AddMultiplicator(float Mult)
{
	// The combo is heard from the second increase on, rising in pitch from the third.
	if (Multiplicator == FirstComboMultiplicator)
	{
		PlayInterfaceSound(StartComboSoundClass, ComboSoundVolume, 1.0f);
	}
	if (Multiplicator > FirstComboMultiplicator)
	{
		PlayInterfaceSound(StartComboSoundClass, ComboSoundVolume, PitchCombo);
		// The outer Max keeps the pitch at 1.0 or more even when MaxPitchCombo is set lower.
		PitchCombo = FMath::Max(FMath::Min(PitchCombo + PitchComboStep, MaxPitchCombo), 1.0f);
	}
	Multiplicator += Mult;
	OnMultiplicatorChanged.BroadcastDynamicMulticast(Multiplicator);
}

void AGameManager::ResetMultiplicator()
{
	PlayInterfaceSound(EndComboSoundClass, ComboSoundVolume, 1.0f);
	Multiplicator = 1.0f;
	PitchCombo = 1.0f;
	OnMultiplicatorChanged.BroadcastDynamicMulticast(1.0f);
}

void AGameManager::PlaySound(USoundBase* SoundClass, float PitchVolume)
{
	PlayInterfaceSound(SoundClass, ComboSoundVolume, PitchVolume);
}

void AGameManager::TimeGame()
{
	// Adds one second per call, so this amount and SurviveTimeRate must change together.
	SurviveTime += 1.0f;
	OnSurviveTimeChanged.BroadcastDynamicMulticast(SurviveTime);
}

// BeginPlay calls this once. AddDynamic expects a binding that does not exist yet, so a start that
// went through must not be repeated.
void AGameManager::TryStartGame()
{
	// Nothing is wired unless the whole run is there: a missing piece leaves the level waiting.
	if (!SpawnerEnemyRef || !PlayerOneRef || !WidgetInWorldRef || !MusicBase || !AudioComponent || !MoveBridgeRef)
	{
		return;
	}
	PlayerOneRef->BingDynamicGameManager(this);

	// The reference is set first so that it is in place when CustomBeginPlay runs; the widget
	// below follows the same order.
	SpawnerEnemyRef->GameManagerRef = this;
	SpawnerEnemyRef->CustomBeginPlay();

	WidgetInWorldRef->GameManagerRef = this;
	WidgetInWorldRef->CustomBeginPlay();

	MoveBridgeRef->OnBiomeChange.AddDynamic(this, &AGameManager::OnBiomeChange);

	// A negative first delay means the timer waits one full rate, so the first second is counted
	// after it has passed.
	ActorTimerManagerAccessor().SetTimer(TimeGameTimerHandle, this, &AGameManager::TimeGame, SurviveTimeRate, true, -1.0f);

	// Comes last so that the wiring above is complete before the music can send a beat.
	StartPlaySound(MusicBase);
}

void AGameManager::TryEndGame()
{
	if (AudioComponent && AudioComponent->IsPlaying())
	{
		AudioComponent->FadeOut(EndFadeSeconds, 0.0f, EAudioFaderCurve::Linear);
	}
	if (PlayerOneRef)
	{
		PlayerOneRef->bIsAlive = false;
	}
	// Clearing a handle that was never set does nothing, so this also works when the run did not
	// start.
	ActorTimerManagerAccessor().ClearTimer(TimeGameTimerHandle);
	// The beat, the bridge, the spawner and the members go on: what follows the end is content's.
	OnEndGame.BroadcastDynamicMulticast();
}

// Listeners of PreOnHeartBeat have all run before OnHeartBeat goes out, so work that a beat relies
// on belongs in the first. Both pass an interval of 0, which tells listeners nothing about the
// tempo.
void AGameManager::BroadcastHeartBeat()
{
	PreOnHeartBeat.BroadcastDynamicMulticast(0.0f);
	OnHeartBeat.BroadcastDynamicMulticast(0.0f);
}

void AGameManager::PlayInterfaceSound(USoundBase* Sound, float Volume, float Pitch)
{
	if (Sound)
	{
		// The final argument marks a UI sound, which is heard during a pause like the music.
		UGameplayStatics::PlaySound2D(this, Sound, Volume, Pitch, 0.0f, nullptr, nullptr, true);
	}
}
