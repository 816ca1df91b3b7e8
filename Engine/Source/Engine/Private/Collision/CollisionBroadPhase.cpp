#include "Collision/CollisionBroadPhase.h"


namespace
{
// Far above the exact tests' contact tolerance and the rounding of a frame change, so that a hit
// never lies outside the box that stands for its shape.
constexpr double ShapeBoxPadding = 1.e-3;
// How far a leaf's box reaches beyond its shape's: moves smaller than this cost a containment test.
constexpr double LeafBoxMargin = 10.0;
// A shape that moves in small steps gets a box reaching further ahead, by a few of its last
// steps, so that shapes moved on timers every few units leave their box less often. A jump (a
// placement, a return to the pool) says nothing about the next move and gets no reach ahead.
constexpr double LeafBoxLookAhead = 40.0;
constexpr double LeafBoxMovesAhead = 4.0;
// A shape this far inside its leaf's box on some side gets a tighter box.
constexpr double LeafBoxSlack = 2.0 * LeafBoxMargin + LeafBoxLookAhead;

double SurfaceArea(const FBox& Box)
{
	const FVector Size = Box.Max - Box.Min;
	return 2.0 * (Size.X * Size.Y + Size.Y * Size.Z + Size.Z * Size.X);
}

// The box of a leaf whose shape last moved by Displacement: the margin all round, and more ahead.
FBox LeafBoxAround(const FBox& ShapeBox, const FVector& Displacement)
{
	FBox LeafBox = ShapeBox.ExpandBy(LeafBoxMargin);
	if (Displacement.GetAbs().GetMax() > LeafBoxLookAhead)
	{
		return LeafBox;
	}
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		const double Ahead = FMath::Clamp(Displacement[Axis] * LeafBoxMovesAhead, -LeafBoxLookAhead, LeafBoxLookAhead);
		(Ahead < 0.0 ? LeafBox.Min[Axis] : LeafBox.Max[Axis]) += Ahead;
	}
	return LeafBox;
}
}

int32 FCollisionBroadPhase::AddProxy(UPrimitiveComponent* Component, const FBox& Bounds)
{
	const FBox ShapeBox = Bounds.ExpandBy(ShapeBoxPadding);
	const int32 LeafId = AllocateNode();
	Nodes[LeafId].Box = LeafBoxAround(ShapeBox, FVector::ZeroVector);
	Nodes[LeafId].ShapeCentre = ShapeBox.GetCenter();
	Nodes[LeafId].Component = Component;
	InsertLeaf(LeafId);
	++ProxyCount;
	return LeafId;
}

void FCollisionBroadPhase::RemoveProxy(int32 ProxyId)
{
	RemoveLeaf(ProxyId);
	FreeNode(ProxyId);
	--ProxyCount;
}

void FCollisionBroadPhase::MoveProxy(int32 ProxyId, const FBox& Bounds)
{
	const FBox ShapeBox = Bounds.ExpandBy(ShapeBoxPadding);
	FNode& Leaf = Nodes[ProxyId];
	const FVector Displacement = ShapeBox.GetCenter() - Leaf.ShapeCentre;
	Leaf.ShapeCentre = ShapeBox.GetCenter();
	if (Leaf.Box.IsInsideOrOn(ShapeBox) && ShapeBox.ExpandBy(LeafBoxSlack).IsInsideOrOn(Leaf.Box))
	{
		return;
	}
	RemoveLeaf(ProxyId);
	Nodes[ProxyId].Box = LeafBoxAround(ShapeBox, Displacement);
	InsertLeaf(ProxyId);
}

int32 FCollisionBroadPhase::AllocateNode()
{
	int32 NodeId = FreeList;
	if (NodeId == INDEX_NONE)
	{
		NodeId = Nodes.Add(FNode());
	}
	else
	{
		FreeList = Nodes[NodeId].Parent;
		Nodes[NodeId] = FNode();
	}
	return NodeId;
}

void FCollisionBroadPhase::FreeNode(int32 NodeId)
{
	FNode& Node = Nodes[NodeId];
	Node = FNode();
	Node.Height = INDEX_NONE;
	Node.Parent = FreeList;
	FreeList = NodeId;
}

void FCollisionBroadPhase::InsertLeaf(int32 LeafId)
{
	if (Root == INDEX_NONE)
	{
		Root = LeafId;
		Nodes[LeafId].Parent = INDEX_NONE;
		return;
	}
	// Down to the sibling that makes the tree's total box area grow least.
	const FBox LeafBox = Nodes[LeafId].Box;
	int32 Sibling = Root;
	while (!Nodes[Sibling].IsLeaf())
	{
		const FNode& Node = Nodes[Sibling];
		const double CombinedArea = SurfaceArea(Node.Box + LeafBox);
		// Pairing with this node; going further down also grows this node's box.
		const double Cost = 2.0 * CombinedArea;
		const double InheritedCost = 2.0 * (CombinedArea - SurfaceArea(Node.Box));
		const auto DescentCost = [this, &LeafBox, InheritedCost](int32 ChildId)
		{
			const FNode& Child = Nodes[ChildId];
			const double Grown = SurfaceArea(Child.Box + LeafBox);
			return (Child.IsLeaf() ? Grown : Grown - SurfaceArea(Child.Box)) + InheritedCost;
		};
		const double Cost1 = DescentCost(Node.Child1);
		const double Cost2 = DescentCost(Node.Child2);
		if (Cost < Cost1 && Cost < Cost2)
		{
			break;
		}
		Sibling = Cost1 < Cost2 ? Node.Child1 : Node.Child2;
	}

	const int32 OldParent = Nodes[Sibling].Parent;
	const int32 NewParent = AllocateNode();
	FNode& Parent = Nodes[NewParent];
	Parent.Parent = OldParent;
	Parent.Box = LeafBox + Nodes[Sibling].Box;
	Parent.Height = Nodes[Sibling].Height + 1;
	Parent.Child1 = Sibling;
	Parent.Child2 = LeafId;
	if (OldParent == INDEX_NONE)
	{
		Root = NewParent;
	}
	else if (Nodes[OldParent].Child1 == Sibling)
	{
		Nodes[OldParent].Child1 = NewParent;
	}
	else
	{
		Nodes[OldParent].Child2 = NewParent;
	}
	Nodes[Sibling].Parent = NewParent;
	Nodes[LeafId].Parent = NewParent;
	RefitAncestors(NewParent);
}

void FCollisionBroadPhase::RemoveLeaf(int32 LeafId)
{
	if (LeafId == Root)
	{
		Root = INDEX_NONE;
		return;
	}
	const int32 Parent = Nodes[LeafId].Parent;
	const int32 GrandParent = Nodes[Parent].Parent;
	const int32 Sibling = Nodes[Parent].Child1 == LeafId ? Nodes[Parent].Child2 : Nodes[Parent].Child1;
	Nodes[Sibling].Parent = GrandParent;
	FreeNode(Parent);
	if (GrandParent == INDEX_NONE)
	{
		Root = Sibling;
		return;
	}
	if (Nodes[GrandParent].Child1 == Parent)
	{
		Nodes[GrandParent].Child1 = Sibling;
	}
	else
	{
		Nodes[GrandParent].Child2 = Sibling;
	}
	RefitAncestors(GrandParent);
}

void FCollisionBroadPhase::RefitAncestors(int32 NodeId)
{
	while (NodeId != INDEX_NONE)
	{
		NodeId = Balance(NodeId);
		FNode& Node = Nodes[NodeId];
		const FNode& Child1 = Nodes[Node.Child1];
		const FNode& Child2 = Nodes[Node.Child2];
		Node.Height = 1 + FMath::Max(Child1.Height, Child2.Height);
		Node.Box = Child1.Box + Child2.Box;
		NodeId = Node.Parent;
	}
}

int32 FCollisionBroadPhase::Balance(int32 NodeId)
{
	FNode& A = Nodes[NodeId];
	if (A.IsLeaf() || A.Height < 2)
	{
		return NodeId;
	}
	const int32 Balance = Nodes[A.Child2].Height - Nodes[A.Child1].Height;
	if (Balance >= -1 && Balance <= 1)
	{
		return NodeId;
	}
	// The taller child U takes A's place; A keeps its shorter child S and the shorter of U's
	// children, and U keeps A and its own taller child.
	const bool bSecondIsTaller = Balance > 1;
	const int32 UpId = bSecondIsTaller ? A.Child2 : A.Child1;
	FNode& Up = Nodes[UpId];
	const int32 TallId = Nodes[Up.Child1].Height > Nodes[Up.Child2].Height ? Up.Child1 : Up.Child2;
	const int32 ShortId = TallId == Up.Child1 ? Up.Child2 : Up.Child1;

	Up.Parent = A.Parent;
	if (Up.Parent == INDEX_NONE)
	{
		Root = UpId;
	}
	else if (Nodes[Up.Parent].Child1 == NodeId)
	{
		Nodes[Up.Parent].Child1 = UpId;
	}
	else
	{
		Nodes[Up.Parent].Child2 = UpId;
	}
	A.Parent = UpId;
	Up.Child1 = NodeId;
	Up.Child2 = TallId;
	(bSecondIsTaller ? A.Child2 : A.Child1) = ShortId;
	Nodes[ShortId].Parent = NodeId;

	const FNode& Kept = Nodes[bSecondIsTaller ? A.Child1 : A.Child2];
	A.Box = Kept.Box + Nodes[ShortId].Box;
	A.Height = 1 + FMath::Max(Kept.Height, Nodes[ShortId].Height);
	Up.Box = A.Box + Nodes[TallId].Box;
	Up.Height = 1 + FMath::Max(A.Height, Nodes[TallId].Height);
	return UpId;
}
