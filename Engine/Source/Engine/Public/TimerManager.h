#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Templates/MethodOrFunction.h"
#include "UObject/WeakObjectPtr.h"

#include <functional>
#include <vector>

enum class ETimerStatus : uint8
{
	// Set during a timer update: it takes part from the next update on.
	Pending,
	Active,
	// Taken off the heap because it came due: its calls are being made.
	Executing,
};

// What a timer calls: a method of an object, or any function.
using FTimerCallback = TMethodOrFunction<void()>;

// One timer as the manager keeps it.
struct FTimerData
{
	FTimerCallback Callback;
	// Timers bound to an object stop when it is destroyed.
	FWeakObjectPtr Object;
	bool bBoundToObject = false;
	bool bLoop = false;
	float Rate = 0.f;
	double ExpireTime = 0.0;
	FTimerHandle Handle;
	ETimerStatus Status = ETimerStatus::Pending;
};

// Calls functions after a delay, once or repeatedly, on the world's game time. Timers due in the
// same update run earliest first, timers due at the same time in the order they were set.
class ENGINE_API FTimerManager
{
public:
	// Clears the timer the handle names, then sets a new one into it. A rate of zero or less sets
	// nothing and leaves the handle invalid. The first call comes after FirstDelay when it is zero
	// or more (zero: at the next update), else after one Rate.
	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* Object, void (UserClass::*Method)(), float Rate, bool bLoop = false,
		float FirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, Object && Method ? FTimerCallback(Object, Method) : FTimerCallback(), Object, Rate, bLoop,
			FirstDelay);
	}
	// A plain callback is bound to no object and runs whatever it captured: an object that may be
	// destroyed (and freed at the end of that frame) is captured by weak pointer.
	void SetTimer(FTimerHandle& InOutHandle, std::function<void()> Callback, float Rate, bool bLoop = false,
		float FirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerCallback(std::move(Callback)), nullptr, Rate, bLoop, FirstDelay);
	}

	// Advances the timers' clock and runs every timer that came due. A looping timer that fell
	// behind is called once for each whole period that passed.
	void Tick(float DeltaTime);
	// A world's frame is Tick in two steps. The clock moves to the frame's game time as the frame
	// begins, so that a timer set in any phase of the frame counts its delay from that time; the
	// timers that came due run in the frame's timer phase.
	void StartFrame(double GameTimeSeconds);
	void RunDueTimers();

	// The timer's record while it exists (also while a looping timer is being called), else null.
	const FTimerData* FindTimerByHandle(const FTimerHandle& Handle) const;
	// Stops the timer; the handle itself is left as it is.
	void ClearTimerByHandle(const FTimerHandle& Handle);
	// Stops the timer the handle holds, if there is one, and empties the handle.
	void ClearTimer(FTimerHandle& InOutHandle);
	void ClearAllTimersForObject(const UObject* Object);
	bool TimerExists(const FTimerHandle& Handle) const { return FindTimerByHandle(Handle) != nullptr; }
	// Timers cannot be paused, so a timer is active for as long as it exists.
	bool IsTimerActive(const FTimerHandle& Handle) const { return TimerExists(Handle); }
	// Seconds until the next call, or -1 when there is no such timer.
	float GetTimerRemaining(const FTimerHandle& Handle) const;
	// -1 when there is no such timer.
	float GetTimerRate(const FTimerHandle& Handle) const;

private:
	struct FHeapEntry
	{
		double ExpireTime;
		FTimerHandle Handle;
	};
	// Heap order: earlier expiry first, then the timer set first (lower serial).
	static bool RunsAfter(const FHeapEntry& A, const FHeapEntry& B);

	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerCallback Callback, const UObject* Object, float Rate,
		bool bLoop, float FirstDelay);
	FTimerData* FindTimer(const FTimerHandle& Handle);
	void PushToHeap(FTimerData& Timer);
	void RemoveTimer(FTimerData& Timer);
	void RunDueTimer(FTimerData& DueTimer);
	void ActivatePendingTimers();
	void DropStaleHeapEntries();

	// Slots are reused; the handle's serial number tells their occupants apart.
	std::vector<FTimerData> Slots;
	std::vector<int32> FreeSlots;
	// Min-heap on expiry time, then set order. Clearing a timer leaves its entry behind as stale.
	std::vector<FHeapEntry> Heap;
	int32 NumStaleHeapEntries = 0;
	std::vector<FTimerHandle> PendingTimers;
	uint64 NextSerial = 1;
	double InternalTime = 0.0;
	bool bTicking = false;
};
