#include "MetasoundInstance.h"

#include <limits>

namespace
{
uint64 NextPlaybackId()
{
	static uint64 LastPlaybackId = 0;
	return ++LastPlaybackId;
}
}

FMetaSoundInstance::FMetaSoundInstance(const UMetaSoundSource& Source)
	: BeatOutputName(Source.BeatOutputName)
	, TrackInputName(Source.TrackInputName)
	, PlayNextInputName(Source.PlayNextInputName)
	, Tracks(Source.Tracks)
	, PlaybackId(NextPlaybackId())
{
}

// Every beat and every off-beat point inside the advance happens in turn, so that each change of
// the output is kept however long the advance is.
void FMetaSoundInstance::Advance(float DeltaSeconds)
{
	LatestOutputChanges.Reset();
	const double End = Position + DeltaSeconds;
	for (;;)
	{
		const double BeatTime = NextBeatTime(End);
		const double OffBeatTime = NextOffBeatTime();
		if (OffBeatTime <= End && OffBeatTime < BeatTime)
		{
			bOnBeat = false;
		}
		else if (BeatTime <= End)
		{
			PlayBeat(BeatTime);
		}
		else
		{
			break;
		}
		NoteOutputChange();
	}
	Position = End;
}

void FMetaSoundInstance::SetIntParameter(FName Name, int32 Value)
{
	if (!Name.IsNone() && Name == TrackInputName)
	{
		SelectedTrack = Value;
	}
}

void FMetaSoundInstance::SetTriggerParameter(FName Name)
{
	if (!Name.IsNone() && Name == PlayNextInputName && FindTrack(SelectedTrack))
	{
		PendingTrack = SelectedTrack;
	}
}

FMetaSoundOutput FMetaSoundInstance::GetOutput(FName OutputName) const
{
	const FMetaSoundBeatTrack* Track = FindTrack(CurrentTrack);
	// Nothing is produced before the first beat.
	if (OutputName.IsNone() || OutputName != BeatOutputName || !Track || BeatsPlayed == 0)
	{
		return FMetaSoundOutput();
	}
	if (Track->OutputType == EMetaSoundBeatOutput::Int32)
	{
		return FMetaSoundOutput::Make(BeatsPlayed);
	}
	return FMetaSoundOutput::Make(bOnBeat ? FString(TEXT("M")) : Track->OffBeatText);
}

const FMetaSoundBeatTrack* FMetaSoundInstance::FindTrack(int32 Index) const
{
	return Tracks.IsValidIndex(Index) ? &Tracks[Index] : nullptr;
}

double FMetaSoundInstance::NextBeatTime(double EndOfAdvance) const
{
	const FMetaSoundBeatTrack* Track = FindTrack(CurrentTrack);
	if (Track && Track->BeatInterval > 0.f)
	{
		return AnchorTime + BeatsSinceAnchor * static_cast<double>(Track->BeatInterval);
	}
	// A track without a beat would never reach a next beat: it hands over to a picked track at once.
	return PendingTrack != INDEX_NONE ? EndOfAdvance : std::numeric_limits<double>::infinity();
}

double FMetaSoundInstance::NextOffBeatTime() const
{
	const FMetaSoundBeatTrack* Track = FindTrack(CurrentTrack);
	if (!bOnBeat || !Track || Track->BeatInterval <= 0.f)
	{
		return std::numeric_limits<double>::infinity();
	}
	return LastBeatTime + 0.5 * Track->BeatInterval;
}

void FMetaSoundInstance::PlayBeat(double BeatTime)
{
	if (PendingTrack != INDEX_NONE)
	{
		CurrentTrack = PendingTrack;
		PendingTrack = INDEX_NONE;
		AnchorTime = BeatTime;
		BeatsSinceAnchor = 0;
		const FMetaSoundBeatTrack* Track = FindTrack(CurrentTrack);
		if (!Track || Track->BeatInterval <= 0.f)
		{
			// A track without a beat takes over in silence, as it would start.
			bOnBeat = false;
			return;
		}
	}
	++BeatsSinceAnchor;
	++BeatsPlayed;
	LastBeatTime = BeatTime;
	bOnBeat = true;
}

void FMetaSoundInstance::NoteOutputChange()
{
	FMetaSoundOutput Value = GetOutput(BeatOutputName);
	if (Value == BeatOutput)
	{
		return;
	}
	BeatOutput = Value;
	++NumOutputChanges;
	LatestOutputChanges.Add(std::move(Value));
}
