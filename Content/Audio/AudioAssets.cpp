#include "ContentBuilder.h"
#include "GameContent.h"
#include "GameContentPaths.h"
#include "MetasoundSource.h"
#include "Sound/SoundBase.h"

namespace
{
// One track per biome, selected by its number: Normal 0, Plank 1, City 2 (City_OneWay shares the
// City track). Normal beats at the game manager's initial interval, 140 beats a minute; the planks
// slow the run to 120, the city drives it to 160.
constexpr float NormalBeatInterval = 0.4286f;
constexpr float PlankBeatInterval = 0.5f;
constexpr float CityBeatInterval = 0.375f;

void MakeMusic(FContentBuilder& Content)
{
	UMetaSoundSource* Music = Content.NewAsset<UMetaSoundSource>(GamePaths::Music);
	if (!Music)
	{
		return;
	}
	Music->BeatOutputName = "TestID";
	Music->TrackInputName = "SelectSoundID";
	Music->PlayNextInputName = "OnPlayNext";
	for (const float Interval : {NormalBeatInterval, PlankBeatInterval, CityBeatInterval})
	{
		Music->Tracks.Add(FMetaSoundBeatTrack{Interval, EMetaSoundBeatOutput::Int32, FString()});
	}
}

void MakeSound(FContentBuilder& Content, const TCHAR* Path, float Duration)
{
	if (USoundBase* Sound = Content.NewAsset<USoundBase>(Path))
	{
		Sound->Duration = Duration;
	}
}
}

void MakeAudioAssets(FContentBuilder& Content)
{
	MakeMusic(Content);
	MakeSound(Content, GamePaths::TransitionSound, 1.5f);
	MakeSound(Content, GamePaths::ComboSound, 0.25f);
	MakeSound(Content, GamePaths::ComboBreakSound, 0.4f);
}
