#include "TimerManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace
{
// Below this many stale entries the heap is left alone: skipping them is cheaper than a rebuild.
constexpr int32 MinStaleEntriesToRebuild = 64;
}

bool FTimerManager::RunsAfter(const FHeapEntry& A, const FHeapEntry& B)
{
	if (A.ExpireTime != B.ExpireTime)
	{
		return A.ExpireTime > B.ExpireTime;
	}
	return A.Handle.GetSerial() > B.Handle.GetSerial();
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerCallback Callback, const UObject* Object,
	float Rate, bool bLoop, float FirstDelay)
{
	ClearTimerByHandle(InOutHandle);
	if (Rate <= 0.f || !Callback)
	{
		InOutHandle.Invalidate();
		return;
	}

	int32 Index;
	if (!FreeSlots.empty())
	{
		Index = FreeSlots.back();
		FreeSlots.pop_back();
	}
	else
	{
		Index = static_cast<int32>(Slots.size());
		assert(static_cast<uint64>(Index) <= FTimerHandle::IndexMask);
		Slots.emplace_back();
	}

	FTimerData& Timer = Slots[static_cast<size_t>(Index)];
	Timer.Callback = std::move(Callback);
	Timer.Object = Object;
	Timer.bBoundToObject = Object != nullptr;
	Timer.bLoop = bLoop;
	Timer.Rate = Rate;
	Timer.ExpireTime = InternalTime + (FirstDelay >= 0.f ? FirstDelay : Rate);
	// Serials grow with every timer set, so they also give the set order for equal expiry times.
	Timer.Handle.SetIndexAndSerial(Index, NextSerial++);
	InOutHandle = Timer.Handle;

	// A timer set by a callback must not run in the update that is making the calls.
	if (bTicking)
	{
		Timer.Status = ETimerStatus::Pending;
		PendingTimers.push_back(Timer.Handle);
	}
	else
	{
		PushToHeap(Timer);
	}
}

void FTimerManager::Tick(float DeltaTime)
{
	StartFrame(InternalTime + DeltaTime);
	RunDueTimers();
}

void FTimerManager::StartFrame(double GameTimeSeconds)
{
	InternalTime = GameTimeSeconds;
}

void FTimerManager::RunDueTimers()
{
	bTicking = true;
	while (!Heap.empty() && Heap.front().ExpireTime <= InternalTime)
	{
		const FTimerHandle Handle = Heap.front().Handle;
		std::pop_heap(Heap.begin(), Heap.end(), &FTimerManager::RunsAfter);
		Heap.pop_back();
		FTimerData* Timer = FindTimer(Handle);
		if (!Timer || Timer->Status != ETimerStatus::Active)
		{
			--NumStaleHeapEntries;
			continue;
		}
		RunDueTimer(*Timer);
	}
	bTicking = false;
	ActivatePendingTimers();
}

void FTimerManager::RunDueTimer(FTimerData& DueTimer)
{
	const FTimerHandle Handle = DueTimer.Handle;
	// Its heap entry is gone, so clearing it from here on leaves nothing stale behind.
	DueTimer.Status = ETimerStatus::Executing;
	// Held here while it runs: the callback may clear its own timer or set others, which resets
	// or moves the slots.
	FTimerCallback Callback = std::move(DueTimer.Callback);
	if (!DueTimer.bLoop)
	{
		const bool bObjectGone = DueTimer.bBoundToObject && !DueTimer.Object.IsValid();
		// Gone before the call, so that the callback can set the same handle again.
		RemoveTimer(DueTimer);
		if (!bObjectGone)
		{
			Callback();
		}
		return;
	}

	const int64 Calls = static_cast<int64>(std::floor((InternalTime - DueTimer.ExpireTime) / DueTimer.Rate)) + 1;
	DueTimer.ExpireTime += static_cast<double>(Calls) * DueTimer.Rate;
	for (int64 Call = 0; Call < Calls; ++Call)
	{
		// Cleared or set again by the previous call, or its object destroyed: the remaining calls
		// stop.
		FTimerData* Timer = FindTimer(Handle);
		if (!Timer)
		{
			return;
		}
		if (Timer->bBoundToObject && !Timer->Object.IsValid())
		{
			RemoveTimer(*Timer);
			return;
		}
		Callback();
	}
	if (FTimerData* Timer = FindTimer(Handle))
	{
		Timer->Callback = std::move(Callback);
		PushToHeap(*Timer);
	}
}

void FTimerManager::ActivatePendingTimers()
{
	for (const FTimerHandle& Handle : PendingTimers)
	{
		if (FTimerData* Timer = FindTimer(Handle))
		{
			PushToHeap(*Timer);
		}
	}
	PendingTimers.clear();
}

void FTimerManager::PushToHeap(FTimerData& Timer)
{
	Timer.Status = ETimerStatus::Active;
	Heap.push_back({Timer.ExpireTime, Timer.Handle});
	std::push_heap(Heap.begin(), Heap.end(), &FTimerManager::RunsAfter);
}

void FTimerManager::RemoveTimer(FTimerData& Timer)
{
	if (Timer.Status == ETimerStatus::Active)
	{
		++NumStaleHeapEntries;
	}
	const int32 Index = Timer.Handle.GetIndex();
	Timer = FTimerData();
	FreeSlots.push_back(Index);
	if (NumStaleHeapEntries >= MinStaleEntriesToRebuild && static_cast<size_t>(NumStaleHeapEntries) * 2 > Heap.size())
	{
		DropStaleHeapEntries();
	}
}

void FTimerManager::DropStaleHeapEntries()
{
	std::erase_if(Heap,
		[this](const FHeapEntry& Entry)
		{
			const FTimerData* Timer = FindTimer(Entry.Handle);
			return !Timer || Timer->Status != ETimerStatus::Active;
		});
	std::make_heap(Heap.begin(), Heap.end(), &FTimerManager::RunsAfter);
	NumStaleHeapEntries = 0;
}

FTimerData* FTimerManager::FindTimer(const FTimerHandle& Handle)
{
	return const_cast<FTimerData*>(FindTimerByHandle(Handle));
}

const FTimerData* FTimerManager::FindTimerByHandle(const FTimerHandle& Handle) const
{
	if (!Handle.IsValid())
	{
		return nullptr;
	}
	const size_t Index = static_cast<size_t>(Handle.GetIndex());
	return Index < Slots.size() && Slots[Index].Handle == Handle ? &Slots[Index] : nullptr;
}

void FTimerManager::ClearTimer(FTimerHandle& InOutHandle)
{
	if (FindTimerByHandle(InOutHandle))
	{
		ClearTimerByHandle(InOutHandle);
	}
	InOutHandle.Invalidate();
}

void FTimerManager::ClearTimerByHandle(const FTimerHandle& Handle)
{
	if (FTimerData* Timer = FindTimer(Handle))
	{
		RemoveTimer(*Timer);
	}
}

void FTimerManager::ClearAllTimersForObject(const UObject* Object)
{
	if (!Object)
	{
		return;
	}
	const FWeakObjectPtr Weak(Object);
	for (FTimerData& Timer : Slots)
	{
		if (Timer.Handle.IsValid() && Timer.bBoundToObject && Timer.Object == Weak)
		{
			RemoveTimer(Timer);
		}
	}
}

float FTimerManager::GetTimerRemaining(const FTimerHandle& Handle) const
{
	const FTimerData* Timer = FindTimerByHandle(Handle);
	return Timer ? static_cast<float>(Timer->ExpireTime - InternalTime) : -1.f;
}

float FTimerManager::GetTimerRate(const FTimerHandle& Handle) const
{
	const FTimerData* Timer = FindTimerByHandle(Handle);
	return Timer ? Timer->Rate : -1.f;
}
