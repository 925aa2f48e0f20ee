#!/usr/bin/env python3
"""Checks what the Windows program carries, from the built .exe itself: its version record,
manifest and icon, in Russian, and that it needs no DLL beyond those of Windows."""
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

RUSSIAN = 1049


def resource(program, kind):
    """The raw bytes of the program's one resource of this type, and its language."""
    listing = subprocess.run(["wrestool", "-l", f"--type={kind}", program],
                             check=True, capture_output=True, text=True).stdout
    language = int(listing.split("--language=")[1].split()[0])
    data = subprocess.run(["wrestool", "-x", "--raw", f"--type={kind}", program],
                          check=True, capture_output=True).stdout
    return data, language


def version_block(data, offset=0):
    """One node of a version record: its key, its value and its children."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = data.index(b"\0\0", offset + 6)
    while (key_end - offset - 6) % 2:
        key_end = data.index(b"\0\0", key_end + 1)
    key = data[offset + 6:key_end].decode("utf-16-le")
    position = (key_end + 2 + 3) & ~3
    if is_text:
        value = data[position:position + 2 * value_length].decode("utf-16-le").rstrip("\0")
        position += 2 * value_length
    else:
        value = data[position:position + value_length]
        position += value_length
    children = []
    position = (position + 3) & ~3
    while position < end:
        child = version_block(data, position)
        children.append(child)
        position = (position + child[3] + 3) & ~3
    return key, value, children, length


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what)
    return condition


def main(program):
    good = True
    data, language = resource(program, 16)
    good &= check(language == RUSSIAN, f"version record in Russian ({language})")
    key, fixed, children, _ = version_block(data)
    ms, ls = struct.unpack_from("<II", fixed, 8)
    version = f"{ms >> 16}.{ms & 0xffff}.{ls >> 16}.{ls & 0xffff}"
    good &= check(key == "VS_VERSION_INFO" and version == "3.0.0.0", f"file version {version}")
    strings = {}
    translation = None
    for child in children:
        if child[0] == "StringFileInfo":
            for table in child[2]:
                strings.update({entry[0]: entry[1] for entry in table[2]})
        elif child[0] == "VarFileInfo":
            translation = struct.unpack_from("<HH", child[2][0][1])
    for name, expected in [("ProductName", "Шифратор «Тарвелин»"), ("ProductVersion", "3"),
                           ("FileVersion", "3.0.0.0")]:
        good &= check(strings.get(name) == expected, f"{name} {strings.get(name)!r}")
    good &= check(translation is not None and translation[0] == RUSSIAN,
                  f"translation {translation}")

    manifest, _ = resource(program, 24)
    root = ElementTree.fromstring(manifest)
    texts = {element.tag.split("}")[1]: (element.text or "").strip() for element in root.iter()}
    levels = [element.get("level") for element in root.iter()
              if element.tag.endswith("requestedExecutionLevel")]
    controls = [element.get("version") for element in root.iter()
                if element.tag.endswith("assemblyIdentity")
                and element.get("name") == "Microsoft.Windows.Common-Controls"]
    good &= check(controls == ["6.0.0.0"], "manifest: common controls 6")
    good &= check(levels == ["asInvoker"], "manifest: runs as the user who starts it")
    good &= check(texts.get("dpiAwareness") == "PerMonitorV2", "manifest: per-monitor DPI v2")

    group, _ = resource(program, 14)
    _, _, count = struct.unpack_from("<HHH", group, 0)
    sizes = sorted((group[6 + 14 * i] or 256) for i in range(count))
    good &= check(sizes == [16, 24, 32, 48, 64, 128, 256], f"icon sizes {sizes}")

    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", program], check=True,
                          capture_output=True, text=True).stdout
    imports = [line.split(":", 1)[1].strip() for line in dump.splitlines()
               if "DLL Name:" in line]
    foreign = [name for name in imports
               if name.lower().startswith(("libgcc", "libstdc++", "libwinpthread", "qt6"))]
    good &= check(imports and not foreign, f"imports only Windows' own DLLs {foreign or ''}")
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
