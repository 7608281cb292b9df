import struct, zlib, os

def png(w, h, rgb):
    raw = b''.join(b'\x00' + bytes(rgb) * w for _ in range(h))
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))

def gif(w, h, rgb):
    # Two-colour palette; every pixel is index 0. LZW without compression:
    # minimum code size 2, 3-bit codes, a clear code before every two pixels
    # so the code width never grows.
    palette = bytes(rgb) + b'\x00\x00\x00' + b'\x00' * 6
    codes = []
    for i in range(w * h):
        if i % 2 == 0:
            codes.append(4)  # clear
        codes.append(0)
    codes.append(5)  # end
    bits = 0; nbits = 0; out = bytearray()
    for c in codes:
        bits |= c << nbits; nbits += 3
        while nbits >= 8:
            out.append(bits & 0xff); bits >>= 8; nbits -= 8
    if nbits:
        out.append(bits & 0xff)
    data = bytearray()
    for i in range(0, len(out), 255):
        block = out[i:i + 255]
        data += bytes([len(block)]) + block
    data += b'\x00'
    return (b'GIF89a' + struct.pack('<HHBBB', w, h, 0x81, 0, 0) + palette
            + b',' + struct.pack('<HHHHB', 0, 0, w, h, 0) + b'\x02' + bytes(data) + b';')

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'gallery')
# Part sizes: left 3 wide, top 2 high, right 4 wide, bottom 5 high.
sizes = {'left': (3, 8), 'topleft': (3, 2), 'top': (8, 2), 'topright': (4, 2), 'right': (4, 8),
         'bottomright': (4, 5), 'bottom': (8, 5), 'bottomleft': (3, 5)}
colours = {'left': (255, 0, 0), 'topleft': (0, 255, 0), 'top': (0, 0, 255), 'topright': (255, 255, 0),
           'right': (255, 0, 255), 'bottomright': (0, 255, 255), 'bottom': (128, 0, 0), 'bottomleft': (0, 128, 0)}

def write(style, name, ext, data):
    folder = os.path.join(root, style)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ext), 'wb') as f:
        f.write(data)

# "classic": left as PNG, the others as GIF; "top" also exists as a white
# PNG, which the GIF beats.
for name, (w, h) in sizes.items():
    if name == 'left':
        write('classic', name, '.png', png(w, h, colours[name]))
    else:
        write('classic', name, '.gif', gif(w, h, colours[name]))
write('classic', 'top', '.png', png(8, 2, (255, 255, 255)))

# "slim": every part a 1-pixel grey PNG edge of other sizes.
for name in sizes:
    w = 1 if name in ('left', 'right') else 6
    h = 1 if name in ('top', 'bottom') else 6
    if name in ('topleft', 'topright', 'bottomright', 'bottomleft'):
        w, h = 1, 1
    write('slim', name, '.png', png(w, h, (90, 90, 90)))

# "incomplete": no bottomleft part.
for name, (w, h) in sizes.items():
    if name != 'bottomleft':
        write('incomplete', name, '.png', png(w, h, colours[name]))

# "damaged": the bottom part is not a picture.
for name, (w, h) in sizes.items():
    if name == 'bottom':
        write('damaged', name, '.gif', b'GIF89a this is not a picture')
    else:
        write('damaged', name, '.png', png(w, h, colours[name]))
