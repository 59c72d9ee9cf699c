"""The accessibility bus: finding the program's windows and controls and reading
their names, roles, states and places."""

import pyatspi


def child_nodes(node):
    try:
        count = node.childCount
    except Exception:  # the object went away while we looked
        return []
    out = []
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            out.append(child)
    return out


def walk(node):
    yield node
    for child in child_nodes(node):
        yield from walk(child)


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name
    except Exception:
        return None


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def find_all(root, role_name=None, name_is=None, visible=None):
    return [n for n in walk(root)
            if (role_name is None or role(n) == role_name)
            and (name_is is None or name(n) == name_is)
            and (visible is None or showing(n) == visible)]


def find_one(root, role_name=None, name_is=None, visible=None):
    found = find_all(root, role_name, name_is, visible)
    return found[0] if found else None


def dump_tree(node, depth=0):
    try:
        box = extents(node)
    except Exception:
        box = None
    lines = [f"{'  ' * depth}{role(node)} {name(node)!r} {box} showing={showing(node)}"]
    for child in child_nodes(node):
        lines.extend(dump_tree(child, depth + 1))
    return lines
