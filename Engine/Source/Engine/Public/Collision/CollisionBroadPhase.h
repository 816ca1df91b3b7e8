#pragma once

#include "CoreMinimal.h"

#include <utility>

class UPrimitiveComponent;

// The world's index of collision shapes: a bounding volume tree over the boxes of the registered
// primitive components, so that a trace visits only the shapes whose boxes its segment crosses.
// Each leaf keeps a box a little larger than its shape's, so that a small move only checks that
// the shape is still inside it; a shape that leaves its box (or shrinks well inside it) is
// reinserted, its box reaching further in the direction it last moved. Inner boxes hold their two
// children; the tree is kept balanced by rotations.
class FCollisionBroadPhase
{
public:
	// Bounds is the shape's own box in world space. Answers the proxy's id.
	int32 AddProxy(UPrimitiveComponent* Component, const FBox& Bounds);
	void RemoveProxy(int32 ProxyId);
	// The shape's new box; cheap when it still fits the leaf's box.
	void MoveProxy(int32 ProxyId, const FBox& Bounds);

	// Calls Visit(Component, InOutMaxDistance) for every proxy whose box the segment from Start to
	// End meets within MaxDistance of Start (within a rounding margin), nearer boxes first. Visit
	// may lower MaxDistance to what it found, which prunes the boxes beyond.
	template <typename TVisitor>
	void TraceSegment(const FVector& Start, const FVector& End, double MaxDistance, TVisitor&& Visit) const;

	int32 GetProxyCount() const { return ProxyCount; }
	// Levels below the root (0 for one proxy or none).
	int32 GetHeight() const { return Root == INDEX_NONE ? 0 : Nodes[Root].Height; }

private:
	struct FNode
	{
		FBox Box;
		int32 Parent = INDEX_NONE;
		int32 Child1 = INDEX_NONE;
		int32 Child2 = INDEX_NONE;
		// 0 for a leaf; INDEX_NONE for a free node.
		int32 Height = 0;
		UPrimitiveComponent* Component = nullptr;
		// For a leaf, the centre of its shape's box when it was last moved.
		FVector ShapeCentre;

		bool IsLeaf() const { return Child1 == INDEX_NONE; }
	};

	struct FPendingNode
	{
		int32 NodeId;
		double Entry;
	};

	// The segment from Start, Length long, measured along itself: per axis the reciprocal of its
	// unit direction (a huge number where it does not move along that axis).
	struct FSegment
	{
		FSegment(const FVector& InStart, const FVector& End);

		FVector Start;
		FVector InverseDirection;
		double Length;
	};

	int32 AllocateNode();
	void FreeNode(int32 NodeId);
	void InsertLeaf(int32 LeafId);
	void RemoveLeaf(int32 LeafId);
	// Refits and rebalances every box from NodeId up to the root.
	void RefitAncestors(int32 NodeId);
	// Rotates the subtree at NodeId when one side is more than one level taller; answers its new root.
	int32 Balance(int32 NodeId);
	// Where the segment enters Box, or a negative value when it misses it.
	static double EntryDistance(const FSegment& Segment, const FBox& Box);
	// Minimum and maximum in the form the processor does in one instruction each. They differ from
	// FMath's only in which of two equal values they answer (0 or -0), which none of the
	// comparisons made on entry distances can tell apart.
	static double SlabMin(double A, double B) { return A < B ? A : B; }
	static double SlabMax(double A, double B) { return A > B ? A : B; }

	TArray<FNode> Nodes;
	int32 Root = INDEX_NONE;
	int32 FreeList = INDEX_NONE;
	int32 ProxyCount = 0;
	// Kept between traces so that a trace allocates nothing; a visit never starts another trace.
	mutable TArray<FPendingNode> TraceStack;
};

inline FCollisionBroadPhase::FSegment::FSegment(const FVector& InStart, const FVector& End)
	: Start(InStart)
	, Length((End - InStart).Size())
{
	const FVector Delta = End - InStart;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// Along an axis the segment does not move on, a huge finite factor turns the slab test into
		// an inside test: 0 for a face the start lies on, far beyond any length otherwise.
		InverseDirection[Axis] = Delta[Axis] != 0.0 ? Length / Delta[Axis] : 1.e300;
	}
}

inline double FCollisionBroadPhase::EntryDistance(const FSegment& Segment, const FBox& Box)
{
	// Free of branches, so the tree walk is not slowed by guessing which boxes the segment meets.
	const FVector ToMin = (Box.Min - Segment.Start) * Segment.InverseDirection;
	const FVector ToMax = (Box.Max - Segment.Start) * Segment.InverseDirection;
	const double Enter = SlabMax(SlabMax(SlabMax(SlabMin(ToMin.X, ToMax.X), SlabMin(ToMin.Y, ToMax.Y)),
		SlabMin(ToMin.Z, ToMax.Z)), 0.0);
	const double Exit = SlabMin(SlabMin(SlabMin(SlabMax(ToMin.X, ToMax.X), SlabMax(ToMin.Y, ToMax.Y)),
		SlabMax(ToMin.Z, ToMax.Z)), Segment.Length);
	return Enter <= Exit ? Enter : -1.0;
}

template <typename TVisitor>
void FCollisionBroadPhase::TraceSegment(const FVector& Start, const FVector& End, double MaxDistance, TVisitor&& Visit) const
{
	if (Root == INDEX_NONE)
	{
		return;
	}
	const FSegment Segment(Start, End);
	// A hit's distance is kept in single precision: boxes a rounding step beyond the best hit are
	// still visited, so equal distances can go to the shape the ordering rule prefers.
	const auto Reach = [&MaxDistance]() { return MaxDistance + 1.e-3 + MaxDistance * 1.e-6; };

	const double RootEntry = EntryDistance(Segment, Nodes[Root].Box);
	if (RootEntry < 0.0)
	{
		return;
	}
	TArray<FPendingNode>& Stack = TraceStack;
	Stack.Reset();
	Stack.Add({Root, RootEntry});
	while (Stack.Num() > 0)
	{
		const FPendingNode Pending = Stack.Pop();
		if (Pending.Entry > Reach())
		{
			continue;
		}
		const FNode& Node = Nodes[Pending.NodeId];
		if (Node.IsLeaf())
		{
			Visit(Node.Component, MaxDistance);
			continue;
		}
		const double Entry1 = EntryDistance(Segment, Nodes[Node.Child1].Box);
		const double Entry2 = EntryDistance(Segment, Nodes[Node.Child2].Box);
		// The nearer child goes on top, so it is visited first.
		FPendingNode Near{Node.Child1, Entry1};
		FPendingNode Far{Node.Child2, Entry2};
		if (Far.Entry >= 0.0 && (Near.Entry < 0.0 || Far.Entry < Near.Entry))
		{
			std::swap(Near, Far);
		}
		if (Far.Entry >= 0.0)
		{
			Stack.Add(Far);
		}
		if (Near.Entry >= 0.0)
		{
			Stack.Add(Near);
		}
	}
}
